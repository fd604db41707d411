#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include <functional>

class QProcess;

namespace vexo {

class CProjectObj;
class Desktop;

/// Fills a folder with copies of the built programs and shipped files, and leaves out the projects. Files
/// that are there already stay, but links are replaced: a program started through one takes the build's
/// folder for its own.
void CopyProgramFolder(const QString& built, const QString& folder);

/// Makes the example plant, bound to that port, the project of the station in the current program folder.
/// `adjust` may change the project before it is compiled.
void PublishExamplePlant(int port, const std::function<void(CProjectObj&)>& adjust = {});

/// The real station on a desktop, logged in as "Admin" and started.
class StationProgram
{
public:
    StationProgram(Desktop& desktop, const QString& folder);

    QProcess& Process() const { return m_process; }

    /// Gives the main window the keyboard.
    void Focus() const;
    /// Clicks a point of the screen that is on top.
    void Click(QPoint point, Qt::MouseButton button = Qt::LeftButton) const;
    /// Whether some pixel in that part of the screen has a colour that passes the test.
    bool Shows(const QRect& part, bool (*passes)(QColor)) const;
    /// Logs out and waits for the end. Throws unless the program says that all went well.
    void Exit() const;

    double ResidentMb() const;
    /// The resident memory that is its own (heap, stacks, shared images), without the pages of the program
    /// and its libraries, which cannot grow beyond the size of their files.
    double PrivateMb() const;
    /// The processor time of all its threads so far.
    double CpuSeconds() const;
    int OpenFileCount() const;
    /// What it has sent to the disk so far, its log and copies included, as the system counts it.
    qint64 WrittenBytes() const;

private:
    QString ProcPath(const QString& name) const;

    Desktop& m_desktop;
    QProcess& m_process;
};

/// Waits for a program to end. Throws if it crashed or gave an exit code, as a sanitizer makes it do.
void AwaitCleanEnd(QProcess& process);

}  // namespace vexo
