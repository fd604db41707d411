#pragma once

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <list>

namespace vexo {

/// Runs the event loop until `condition` holds. Throws `std::runtime_error`, naming `what`, if it never does.
void Await(const QString& what, const std::function<bool()>& condition);
/// Runs the event loop for that long.
void LetTimePass(std::chrono::milliseconds time);

/// A display with a window manager, on which real programs are worked with a real keyboard and pointer.
/// Whatever fails throws `std::runtime_error`. The programs end with this object.
class Desktop
{
public:
    Desktop();
    ~Desktop();

    /// Adds to the environment of the programs that are started from now on.
    void SetVariable(const QString& name, const QString& value) { m_programVariables.insert(name, value); }
    /// What the program prints goes to the caller's output.
    QProcess& Start(const QString& program, const QStringList& arguments = {});

    /// Waits until the window whose whole title matches the expression has the keyboard.
    void Focus(const QString& title);
    bool IsShown(const QString& title) const;
    QStringList Titles() const;

    /// Presses the keys, as "alt+f Down Return", one after the other.
    void Press(const QString& keys) const;
    /// Presses the keys and waits until the window that `Focus` found last has gone.
    void Dismiss(const QString& keys) const;
    void Type(const QString& text) const;
    /// The point counts from the top left of the window that `Focus` found last.
    void Click(QPoint point, Qt::MouseButton button = Qt::LeftButton) const;
    /// What the display shows in that part of the same window.
    QImage Picture(const QRect& part) const;

private:
    QProcess& Prepare();
    /// Starts a part of the desktop and returns the line with which it says that it is ready.
    QString StartService(const QString& program, const QStringList& arguments);
    QStringList Find(const QString& title) const;
    /// Runs xdotool and returns what it printed.
    QString Do(const QStringList& arguments) const;

    QTemporaryDir m_frameBufferFolder;
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
    QProcessEnvironment m_programVariables;
    std::list<QProcess> m_processes;
    QString m_window;
};

}  // namespace vexo
