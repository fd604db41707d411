#pragma once

#include <QMainWindow>
#include <QStatusBar>

namespace vexo::designer {

/// While it exists the window is painted but takes no input, because the engineer works in another program.
class Waiting
{
public:
    [[nodiscard]] Waiting(QMainWindow& window, const QString& program)
        : m_window(window)
    {
        m_window.setEnabled(false);
        m_window.statusBar()->showMessage(QObject::tr("Close %1 to go on here.").arg(program));
    }

    ~Waiting()
    {
        m_window.statusBar()->clearMessage();
        m_window.setEnabled(true);
        m_window.activateWindow();
    }

    Q_DISABLE_COPY_MOVE(Waiting)

private:
    QMainWindow& m_window;
};

inline bool IsWaiting(const QMainWindow& window)
{
    return !window.isEnabled();
}

}  // namespace vexo::designer
