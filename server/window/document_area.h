#pragma once

#include <QMdiArea>
#include <QPointer>
#include <QTimer>

namespace vexo {

class CSampleView;
class CVexoRelaydApp;

/// Holds the topology and log windows, and feeds the relay's log to the log window that was active last.
class DocumentArea : public QMdiArea
{
    Q_OBJECT

public:
    explicit DocumentArea(CVexoRelaydApp& app);
    ~DocumentArea() override;

    void NewTopology();
    void NewLog();
    /// Shows a file in a log window.
    void OpenLog(const QString& path);

    /// Null while a topology window, or none, is in front.
    CSampleView* CurrentLog() const;
    void PrintCurrent();
    /// Offers to save each log that has changed. False when the user cancels.
    bool SaveAllModified();

    /// The log files that were opened or saved last, the latest first.
    static QStringList RecentFiles();

private:
    void AddLog(CSampleView* log);
    void Add(QWidget* view);
    void RegisterLogView();
    void DrainLog();

    CVexoRelaydApp& m_app;
    QPointer<CSampleView> m_logView;
    QTimer m_drainTimer;
    int m_windowCount = 0;
};

}  // namespace vexo
