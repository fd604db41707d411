#include "tests/support/test_support.h"

#include "core/platform/files.h"
#include "core/platform/paths.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QTest>

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text << '"';
}

void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << "{\"" << texts.join("\", \"") << "\"}";
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << bytes.toHex(' ').constData();
}

void PrintTo(const QPoint& point, std::ostream* out)
{
    *out << '(' << point.x() << ", " << point.y() << ')';
}

std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

namespace vexo {
namespace {

void Mirror(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const QString target = to + '/' + entry.fileName();
        if (entry.isDir() && entry.fileName() != "Project")
            Mirror(entry.filePath(), target);
        else if (entry.isFile() && entry.isExecutable())
            QFile::link(entry.filePath(), target);
        else if (entry.isFile())
            QFile::copy(entry.filePath(), target);
    }
}

template <class T>
T TakeFirst(std::deque<T>& queue, T otherwise)
{
    if (queue.empty())
        return otherwise;
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

}  // namespace

void PrintTo(const Rect& rect, std::ostream* out)
{
    *out << '(' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ')';
}

void PrintTo(const Color& color, std::ostream* out)
{
    *out << "Rgb(" << color.Red() << ", " << color.Green() << ", " << color.Blue() << ')';
}

QByteArray Hex(const char* digits)
{
    return QByteArray::fromHex(digits);
}

bool WaitFor(const std::function<bool()>& condition, int timeoutMs)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

QString BuiltProgramFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../bin");
}

ScratchProgramFolder::ScratchProgramFolder()
    : m_previous(GetProgramFolder())
{
    Mirror(BuiltProgramFolder(), Path());
    SetProgramFolder(Path());
}

ScratchProgramFolder::~ScratchProgramFolder()
{
    SetProgramFolder(m_previous);
}

QString ScratchProgramFolder::Path(const QString& name) const
{
    return QDir::cleanPath(m_folder.filePath(name));
}

QString ScratchProgramFolder::Write(const QString& name, const QByteArray& content) const
{
    QString path = Path(name);
    QDir().mkpath(QFileInfo(path).path());
    QFile::remove(path);  // it may be a link into the built folder
    EXPECT_TRUE(SaveFile(path, content)) << path;
    return path;
}

ScriptedPrompter::ScriptedPrompter()
    : m_previous(SetPrompter(this))
{}

ScriptedPrompter::~ScriptedPrompter()
{
    SetPrompter(m_previous);
}

QStringList ScriptedPrompter::Texts() const
{
    QStringList texts;
    for (const Message& message : messages)
        texts << message.text;
    return texts;
}

Answer ScriptedPrompter::Show(const Message& message)
{
    messages.push_back(message);
    if (message.buttons == Buttons::Ok)
        return Answer::Ok;
    return TakeFirst(answers, message.buttons == Buttons::YesNo ? Answer::No : Answer::Cancel);
}

QString ScriptedPrompter::ChooseFile(const FileRequest& /*request*/)
{
    return TakeFirst(files, {});
}

bool ScriptedPrompter::Run(QDialog& dialog)
{
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    if (const auto work = TakeFirst(dialogs, {}))
        work(dialog);
    if (dialog.isVisible())
        dialog.reject();
    return dialog.result() == QDialog::Accepted;
}

bool ScriptedPrompter::OpenInDesktop(const QString& path)
{
    openedInDesktop << path;
    return desktopOpens;
}

}  // namespace vexo
