#pragma once

#include <QMainWindow>

#include <functional>

namespace vexo {
class CHeaderToolbar;
class CTrayIcon;
class CVexoRelaydApp;
class DocumentArea;
class PipeServer;
}  // namespace vexo

namespace vexo::server {

/// The main window of the server. Where the desktop has a tray, closing or minimising it only hides it.
class CMainFrame : public QMainWindow
{
    Q_OBJECT

public:
    explicit CMainFrame(CVexoRelaydApp& app);
    ~CMainFrame() override;

    /// Opens the exit and log pipes and the first window, checks the adapter, and unless the server is run by
    /// hand, starts the relay. It may prompt, so the event loop should be running.
    void Launch(const QString& logFile = {});
    /// As the system or a user ends the program from outside: stops the relay and exits without asking
    /// about unsaved logs, as the exit word does.
    void EndFromOutside()
    {
        if (!m_hasExited)
            ExitUnasked();
    }

signals:
    /// The relay is stopped and the program should end.
    void Exited();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    /// When a command is available.
    enum class Needs { Nothing, RunningRelay, StoppedRelay, Document, LogWindow };

    struct Command {
        const char* name;
        const char* text;
        const char* tip;
        Needs needs = Needs::Nothing;
        const char* icon = nullptr;
        QKeySequence shortcut = {};
    };

    // main_frame_commands.cpp
    void CreateCommands();
    void CreateFileMenu();
    void CreateEditMenu();
    void CreateWindowMenu();
    void CreateServerMenu();
    void CreateToolBar();
    void CreateTrayMenu();
    QMenu* AddMenu(const QString& title);
    void AddCommand(QMenu* menu, const Command& command, const std::function<void()>& run);
    /// A null name stands for a separator.
    void ShareCommands(QWidget& target, std::initializer_list<const char*> names);
    void ListRecentFiles(QMenu& menu);
    bool IsMet(Needs needs) const;
    void UpdateCommands();

    void CreateHeaderBand();
    void FollowRelay();
    void ShowFrame();
    void ExitWordCheck(const QString& text);
    /// False when the user cancels over an unsaved log.
    bool Exit();
    void ExitUnasked();

    CVexoRelaydApp& m_app;
    CHeaderToolbar* m_band;
    DocumentArea* m_documents;
    CTrayIcon* m_tray;
    PipeServer* m_exitPipe;
    /// What the user's own programs write to it goes into the log.
    PipeServer* m_logPipe;
    std::vector<std::pair<QAction*, Needs>> m_commands;
    bool m_hasExited = false;
};

}  // namespace vexo::server
