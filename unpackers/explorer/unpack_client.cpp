#include "unpackers/explorer/unpack_client.h"

#include "core/platform/paths.h"
#include "core/platform/prompts.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace vexo {

namespace {

QString ToolPath()
{
    return ProgramPath("innounp");
}

QStringList PathsIn(const Listing& listing)
{
    QStringList paths;
    for (const ListedFile& file : listing.files)
        paths << file.path;
    return paths;
}

/// What the tool says, without the names of the files that end its lines: a package may hold a file named
/// with any of the words that tell of a failure.
QString WithoutNames(const QString& output, QStringList names)
{
    std::ranges::sort(names, [](const QString& a, const QString& b) { return a.size() > b.size(); });
    QStringList lines = output.split('\n');
    for (QString& line : lines) {
        const QString bare = QString(line).remove('\r');
        const auto name = std::ranges::find_if(
            names, [&bare](const QString& name) { return !name.isEmpty() && bare.endsWith(name); });
        if (name != names.end())
            line = bare.chopped(name->size());
    }
    return lines.join('\n');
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
    m_listedPaths.clear();
    Run(Command().Add("-v").Add("-m").AddTyped(parameters).AddPath(package), true,
        [this, done](const ToolResult& result) {
            if (!Succeeded(result))
                return done(std::nullopt);
            const Listing listing = ParseListing(result.output, m_texts);
            m_listedPaths = PathsIn(listing);
            done(listing);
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
    Run(command, true, [this, done](const ToolResult& result) { done(Succeeded(result)); });
}

void UnpackClient::ShowHelp(const std::function<void()>& done)
{
    Run(Command(), false, [this, done](const ToolResult& result) {
        QString text = result.output;
        // A message box has no fixed-width font, so tabs keep the columns.
        for (const int blanks : {8, 6, 4, 3})
            text.replace(QString(blanks, ' '), "\t");
        if (Succeeded(result))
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
    const auto stop = [this](const QString& output, qsizetype from) {
        for (const TextId word : {TextId::WrongPassword, TextId::PasswordRejected}) {
            if (StopAtWord(m_texts[word])(output, from) && ToolWords(output).contains(m_texts[word]))
                return true;
        }
        return false;
    };
    m_runner.Start(
        command,
        [this, done](ToolResult result) {
            if (result.stopped)
                result.output += "。";
            if (!Succeeded(result))
                ShowError(Complaint(result), m_texts[TextId::Error]);
            done(result);
        },
        stop);
}

QString UnpackClient::ToolWords(const QString& output) const
{
    return WithoutNames(output, m_listedPaths + PathsIn(ParseListing(output, m_texts)));
}

bool UnpackClient::Succeeded(const ToolResult& result) const
{
    if (!result.Succeeded() || result.stopped)
        return false;
    const QString said = ToolWords(result.output);
    const auto says = [&](TextId id) { return said.contains(m_texts[id]); };
    return !(says(TextId::Error) && !says(TextId::ScriptName)) && !says(TextId::Damaged) &&
           !says(TextId::Failed) && !says(TextId::FileNotFound);
}

QString UnpackClient::Complaint(const ToolResult& result) const
{
    if (!result.started)
        return m_texts[TextId::CannotStart];
    if (const qsizetype start = result.output.indexOf(m_texts[TextId::FileNotFound]); start >= 0)
        return result.output.mid(start).trimmed();

    // The reason stands at the end, behind the names of the files extracted so far, and the names of those
    // that the tool then removed follow it. The log lists them all; the box counts the removed ones.
    constexpr int kShownLines = 25;
    static const QRegularExpression kProgress("^#\\d+ ");
    const QString removedPrefix = "; " + m_texts[TextId::Removed] + ' ';
    QStringList lines = result.output.split('\n', Qt::SkipEmptyParts);
    const qsizetype removed =
        lines.removeIf([&](const QString& line) { return line.startsWith(removedPrefix); });
    lines.removeIf([](const QString& line) { return kProgress.match(line).hasMatch(); });
    QString end = lines.last(std::min<qsizetype>(lines.size(), kShownLines)).join('\n');
    if (end.isEmpty())
        end = m_texts[TextId::Failed];
    if (removed > 0)
        end += "\n\n" + m_texts[TextId::RemovedCount].arg(removed);
    return end;
}

}  // namespace vexo
