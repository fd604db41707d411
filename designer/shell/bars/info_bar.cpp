#include "designer/shell/bars/info_bar.h"

#include "core/platform/application.h"

#include <QFontDatabase>
#include <QScrollBar>
#include <QTabWidget>

namespace vexo::designer {
namespace {

constexpr int kShortestText = 3;
constexpr int kLongestText = 259;
/// A commissioning run may last for days; the history has all events.
constexpr int kMostLines = 10'000;

/// Asks for little height, which the screen above needs more.
class LowTabs : public QTabWidget
{
public:
    QSize sizeHint() const override { return {225, 115}; }
};

}  // namespace

CCommTraceView::CCommTraceView(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setObjectName("communication trace");
    setReadOnly(true);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setStyleSheet("QPlainTextEdit { background: #008080; color: white; }");
    setPlainText(tr("Communication trace %1\nThe frames on the links are traced by Linquevard.\n\n")
                     .arg(GetSuiteVersion()));
}

CWorkspaceBarDebug::CWorkspaceBarDebug(QWidget* parent)
    : QDockWidget(tr("Info Window"), parent)
    , m_log(new QPlainTextEdit)
{
    setObjectName("info bar");
    m_log->setObjectName("action log");
    m_log->setReadOnly(true);
    m_log->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_log->setMaximumBlockCount(kMostLines);

    auto* tabs = new LowTabs;
    tabs->setObjectName("info tabs");
    tabs->setDocumentMode(true);
    tabs->setTabPosition(QTabWidget::South);
    tabs->addTab(m_log, Icon("log"), tr("Actions"));
    tabs->addTab(new CCommTraceView, Icon("device"), tr("Communication"));
    setWidget(tabs);
}

void CWorkspaceBarDebug::AddText(const QString& text)
{
    if (text.size() < kShortestText)
        return;
    QString line = text.left(kLongestText);
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    m_log->appendPlainText(line);
    m_log->verticalScrollBar()->setValue(m_log->verticalScrollBar()->maximum());
}

}  // namespace vexo::designer
