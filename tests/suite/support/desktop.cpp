#include "tests/suite/support/desktop.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QtEndian>

#include <signal.h>
#include <stdexcept>
#include <sys/prctl.h>

namespace vexo {
namespace {

using namespace std::chrono_literals;

constexpr int kPatienceMs = 90'000;
constexpr auto kPauseBetweenLooks = 100ms;

/// Reads an X window dump of 32 bits a pixel: a header of big-endian words, a colour table, then the rows.
QImage ReadFrameBuffer(const QString& path)
{
    enum Word { kHeaderSize = 0, kWidth = 4, kHeight = 5, kBytesPerLine = 12, kColorCount = 19 };
    constexpr qsizetype kBytesPerColor = 12;

    QFile file(path);
    const uchar* dump = file.open(QIODevice::ReadOnly) ? file.map(0, file.size()) : nullptr;
    if (!dump)
        throw std::runtime_error("The display cannot be read");
    const auto word = [dump](Word index) { return qFromBigEndian<qint32>(dump + sizeof(qint32) * index); };
    const uchar* rows = dump + word(kHeaderSize) + kBytesPerColor * word(kColorCount);
    return QImage(rows, word(kWidth), word(kHeight), word(kBytesPerLine), QImage::Format_RGB32).copy();
}

}  // namespace

void Await(const QString& what, const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline(kPatienceMs);
    while (!condition()) {
        if (deadline.hasExpired())
            throw std::runtime_error("Waited in vain for " + what.toStdString());
        LetTimePass(kPauseBetweenLooks);
    }
}

void LetTimePass(std::chrono::milliseconds time)
{
    QEventLoop loop;
    QTimer::singleShot(time, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

Desktop::Desktop()
{
    // On a busy machine a key may stay down for long; it must not repeat.
    const QString display =
        StartService("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                              "-noreset", "-r", "-ardelay", "60000", "-fbdir", m_frameBufferFolder.path()});
    m_environment.insert("DISPLAY", ':' + display);
    m_environment.insert("QT_QPA_PLATFORM", "xcb");
    StartService("openbox", {"--sm-disable", "--startup", "echo ready"});
}

Desktop::~Desktop()
{
    for (; !m_processes.empty(); m_processes.pop_back()) {
        m_processes.back().terminate();
        m_processes.back().waitForFinished();
    }
}

QProcess& Desktop::Prepare()
{
    QProcess& process = m_processes.emplace_back();
    QProcessEnvironment environment = m_environment;
    environment.insert(m_programVariables);
    process.setProcessEnvironment(environment);
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    return process;
}

QString Desktop::StartService(const QString& program, const QStringList& arguments)
{
    QProcess& process = Prepare();
    process.start(program, arguments);
    Await(program + " to start", [&] { return process.canReadLine(); });
    return process.readLine().trimmed();
}

QProcess& Desktop::Start(const QString& program, const QStringList& arguments)
{
    QProcess& process = Prepare();
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(kPatienceMs))
        throw std::runtime_error("Cannot start " + program.toStdString());
    return process;
}

void Desktop::Focus(const QString& title)
{
    Await("the window \"" + title + '"', [&] {
        const QStringList windows = Find(title);
        m_window = Do({"getwindowfocus"});
        if (windows.contains(m_window))
            return true;
        if (!windows.isEmpty())
            Do({"windowactivate", windows.last()});
        return false;
    });
}

bool Desktop::IsShown(const QString& title) const
{
    return !Find(title).isEmpty();
}

QStringList Desktop::Titles() const
{
    return Do({"search", "--onlyvisible", "--name", ".", "getwindowname", "%@"}).split('\n');
}

void Desktop::Press(const QString& keys) const
{
    Do(QStringList{"key"} + keys.split(' '));
}

void Desktop::Dismiss(const QString& keys) const
{
    Press(keys);
    Await("the window to close on " + keys, [this] { return !Find(".*").contains(m_window); });
}

void Desktop::Type(const QString& text) const
{
    Do({"type", "--", text});
}

void Desktop::Click(QPoint point, Qt::MouseButton button) const
{
    Do({"mousemove", "--window", m_window, QString::number(point.x()), QString::number(point.y()), "click",
        button == Qt::LeftButton ? "1" : "3"});
}

QImage Desktop::Picture(const QRect& part) const
{
    // The answer reads "x:12 y:34 ...".
    const QStringList corner =
        Do({"mousemove", "--window", m_window, "0", "0", "getmouselocation"}).split(' ');
    const QPoint origin(corner.value(0).mid(2).toInt(), corner.value(1).mid(2).toInt());
    return ReadFrameBuffer(m_frameBufferFolder.filePath("Xvfb_screen0")).copy(part.translated(origin));
}

QStringList Desktop::Find(const QString& title) const
{
    return Do({"search", "--onlyvisible", "--name", "^(" + title + ")$"}).split('\n', Qt::SkipEmptyParts);
}

QString Desktop::Do(const QStringList& arguments) const
{
    QProcess tool;
    tool.setProcessEnvironment(m_environment);
    tool.start("xdotool", arguments);
    if (!tool.waitForFinished(kPatienceMs))
        throw std::runtime_error("xdotool did not do: " + arguments.join(' ').toStdString());
    return tool.readAllStandardOutput().trimmed();
}

}  // namespace vexo
