#pragma once

#include <QDockWidget>
#include <QPlainTextEdit>

namespace vexo::designer {

/// The page "Communication". The traffic itself is traced by the communication library.
class CCommTraceView : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit CCommTraceView(QWidget* parent = nullptr);
};

/// The bar below the views, which logs the events and the results of actions during a run.
class CWorkspaceBarDebug : public QDockWidget
{
    Q_OBJECT

public:
    explicit CWorkspaceBarDebug(QWidget* parent = nullptr);

    /// Appends a line, cut to 259 characters. A text of fewer than three is ignored.
    void AddText(const QString& text);

private:
    QPlainTextEdit* m_log;
};

}  // namespace vexo::designer
