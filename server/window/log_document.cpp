#include "server/window/log_document.h"

#include "core/platform/clock.h"
#include "core/platform/files.h"
#include "core/platform/paths.h"
#include "core/platform/prompts.h"
#include "core/platform/text.h"

#include <QDir>
#include <QPlainTextDocumentLayout>
#include <QRegularExpression>
#include <QTextCursor>

namespace vexo {
namespace {

/// A busy relay fills more than one file in a second.
QString NewLogFile(const QDir& folder)
{
    const QString stamp = GetLocalDateTime().toString("yyyy-M-d-H-m-s");
    QString name = stamp + ".txt";
    for (int number = 2; folder.exists(name); ++number)
        name = QString("%1_%2.txt").arg(stamp).arg(number);
    return folder.filePath(name);
}

/// Removes the oldest of the files that `NewLogFile` names, but never the newest, until the rest fit in the
/// bound. Other files are the user's.
void KeepWithinBound(const QDir& folder)
{
    static const QRegularExpression kLogFileName(R"(^\d+(-\d+){5}(_\d+)?\.txt$)");
    QFileInfoList files = folder.entryInfoList({"*.txt"}, QDir::Files, QDir::Time | QDir::Reversed);
    files.removeIf([](const QFileInfo& file) { return !kLogFileName.match(file.fileName()).hasMatch(); });
    qint64 total = 0;
    for (const QFileInfo& file : files)
        total += file.size();
    for (qsizetype oldest = 0; oldest + 1 < files.size() && total > CSampleDoc::kMaxFolderBytes; ++oldest) {
        if (QFile::remove(files[oldest].filePath()))
            total -= files[oldest].size();
    }
}

}  // namespace

CSampleDoc::CSampleDoc(QObject* parent)
    : QTextDocument(parent)
{
    setDocumentLayout(new QPlainTextDocumentLayout(this));
}

void CSampleDoc::AddLines(const QByteArrayList& texts)
{
    constexpr int kDigits = 8;

    QString batch;
    for (const QByteArray& text : texts) {
        if (text.isEmpty())
            continue;
        if (m_lineCount == kLinesPerFile) {
            Append(std::exchange(batch, {}));
            RollOver();
        }
        batch += QString::number(++m_lineCount).rightJustified(kDigits, '0') + ' ' + DecodeText(text);
    }
    Append(batch);
}

bool CSampleDoc::Open(const QString& path)
{
    QString error;
    const std::optional<QString> text = ReadTextFile(path, &error);
    if (!text) {
        ShowError("Can't open " + path + ".\n" + error, "ERR");
        return false;
    }
    setPlainText(ToEditorLineEnds(*text));
    BelongTo(path);
    return true;
}

bool CSampleDoc::Save(const QString& path)
{
    QString message;
    if (!Write(path, message)) {
        ShowError(message, "ERR");
        return false;
    }
    BelongTo(path);
    return true;
}

void CSampleDoc::Append(const QString& text)
{
    if (text.isEmpty())
        return;
    // What the relay wrote is not the user's to undo, and a history of it would grow without end.
    setUndoRedoEnabled(false);
    QTextCursor end(this);
    end.movePosition(QTextCursor::End);
    end.insertText(ToEditorLineEnds(text));
    setUndoRedoEnabled(true);
    setModified(true);
}

void CSampleDoc::RollOver()
{
    const QDir folder(ProgramPath("Log"));
    folder.mkpath(".");
    QString message;
    const bool failed = !Write(NewLogFile(folder), message);
    if (!std::exchange(m_hasRollOverFailed, failed) && failed)
        emit RollOverFailed(message);
    KeepWithinBound(folder);

    setPlainText({});
    m_lineCount = 0;
    BelongTo({});
}

bool CSampleDoc::Write(const QString& path, QString& message) const
{
    QString error;
    if (SaveFile(path, EncodeText(ToStoredLineEnds(toPlainText())), &error))
        return true;
    message = "Can't save " + path + ".\n" + error;
    return false;
}

void CSampleDoc::BelongTo(const QString& path)
{
    m_path = path;
    setModified(false);
    emit PathChanged();
}

}  // namespace vexo
