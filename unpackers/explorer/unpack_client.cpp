#include "unpackers/explorer/unpack_client.h"

#include "core/platform/paths.h"
#include "core/platform/prompts.h"

#include <QFile>

#include <algorithm>

namespace vexo {

namespace {

QString ToolPath()
{
    return ProgramPath("innounp");
}

}  // namespace

UnpackClient::UnpackClient(const StringTable& texts)
    : m_texts(texts)
{
    connect(&m_runner, &ToolRunner::OutputReceived, this, [this](const QString& piece) {
        if (m_logged)
            emit Logged(piece);
    });
}

bool UnpackClient::RequireTool() const
{
    if (QFile::exists(ToolPath()))
        return true;
    ShowError(m_texts[TextId::ToolMissing], m_texts[TextId::Error]);
    return false;
}

void UnpackClient::List(const QString& package, const QString& parameters,
                        const std::function<void(const std::optional<Listing>&)>& done)
{
    Run(Command().Add("-v").Add("-m").AddTyped(parameters).AddPath(package), true,
        [this, done](const ToolResult& result) {
            done(result.Succeeded() ? std::optional(ParseListing(result.output, m_texts)) : std::nullopt);
        });
}

void UnpackClient::Extract(const QString& package, const QString& parameters, const QString& folder,
                           const QStringList& paths, const std::function<void(bool)>& done)
{
    ToolCommand command = Command();
    command.Add("-y").Add("-x").Add("-m").AddPath(folder, "-d").AddTyped(parameters).AddPath(package);
    if (paths.isEmpty())
        command.Add("*");
    for (const QString& path : paths)
        command.AddPath(ExactPathArgument(path));
    Run(command, true, [done](const ToolResult& result) { done(result.Succeeded()); });
}

void UnpackClient::ShowHelp(const std::function<void()>& done)
{
    Run(Command(), false, [this, done](const ToolResult& result) {
        QString text = result.output;
        // A message box has no fixed-width font, so tabs keep the columns.
        for (const int blanks : {8, 6, 4, 3})
            text.replace(QString(blanks, ' '), "\t");
        if (result.Succeeded())
            ShowInformation(text, m_texts[TextId::Help]);
        done();
    });
}

ToolCommand UnpackClient::Command() const
{
    return ToolCommand(ToolPath()).Add(QString("-l%1").arg(m_texts.LanguageId()));
}

void UnpackClient::Run(const ToolCommand& command, bool logged, const ToolRunner::Completion& done)
{
    m_logged = logged;
    if (logged)
        emit Logged(m_texts[TextId::CommandPrefix] + command.LogLine() + '\n');
    m_runner.Start(command, [this, done](const ToolResult& result) {
        if (!result.Succeeded())
            ShowError(Complaint(result), m_texts[TextId::Error]);
        done(result);
    });
}

QString UnpackClient::Complaint(const ToolResult& result) const
{
    if (!result.started)
        return m_texts[TextId::CannotStart];
    if (const qsizetype start = result.output.indexOf(m_texts[TextId::FileNotFound]); start >= 0)
        return result.output.mid(start).trimmed();

    // The reason stands at the end, possibly behind thousands of extracted names.
    constexpr int kShownLines = 25;
    const QStringList lines = result.output.split('\n', Qt::SkipEmptyParts);
    const QString end = lines.last(std::min<qsizetype>(lines.size(), kShownLines)).join('\n');
    return end.isEmpty() ? m_texts[TextId::Failed] : end;
}

}  // namespace vexo
