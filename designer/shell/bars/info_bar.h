#pragma once

#include <QDockWidget>
#include <QPlainTextEdit>

namespace vexo {
class CLinquevardDll;
}

namespace vexo::designer {

/// The page "Communication": the trace of the communication library, which tells when each link opens and
/// why it was lost, and on request the bytes of each frame.
class CCommTraceView : public QWidget
{
    Q_OBJECT

public:
    /// Without the library it shows only its heading.
    explicit CCommTraceView(CLinquevardDll* comm, QWidget* parent = nullptr);

    /// Takes in the lines that the library has traced since the last look.
    void TakeNewLines();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowLatest();

    CLinquevardDll* m_comm;
    QPlainTextEdit* m_text;
    bool m_followsEnd = true;
    /// The library's trace as it was at the last look. It keeps only its latest lines.
    QString m_seen;
};

/// The bar below the views, which logs the events and the results of actions during a run.
class CWorkspaceBarDebug : public QDockWidget
{
    Q_OBJECT

public:
    explicit CWorkspaceBarDebug(QWidget* parent = nullptr, CLinquevardDll* comm = nullptr);

    /// Appends a line, cut to 259 characters. A text of fewer than three is ignored.
    void AddText(const QString& text);

private:
    QPlainTextEdit* m_log;
};

}  // namespace vexo::designer
