#include "designer/shell/bars/info_bar.h"

#include "core/engine/linquevard_dll.h"
#include "core/platform/application.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFontDatabase>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace vexo::designer {
namespace {

constexpr int kShortestText = 3;
constexpr int kLongestText = 259;
/// A commissioning run may last for days; the history has all events.
constexpr int kMostLines = 10'000;
/// The library keeps the latest 16 KiB of its trace, far more than it writes in this time.
constexpr int kTraceLookMs = 500;

/// A line names its link or device before it tells why the link was lost: wrapped, the bar shows that cause
/// however narrow it is. A link text has no spaces, so it breaks anywhere.
void WrapLines(QPlainTextEdit& page)
{
    page.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    page.setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
}

/// Asks for little height, which the screen above needs more.
class LowTabs : public QTabWidget
{
public:
    QSize sizeHint() const override { return {225, 115}; }
};

}  // namespace

CCommTraceView::CCommTraceView(CLinquevardDll* comm, QWidget* parent)
    : QWidget(parent)
    , m_comm(comm)
    , m_text(new QPlainTextEdit)
{
    setObjectName("communication page");
    m_text->setObjectName("communication trace");
    m_text->setReadOnly(true);
    WrapLines(*m_text);
    m_text->setMaximumBlockCount(kMostLines);
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_text->setStyleSheet("QPlainTextEdit { background: #008080; color: white; }");
    m_text->setPlainText(
        tr("Communication trace %1\nWhen each link opens, and why it was lost.").arg(GetSuiteVersion()));

    auto* frames = new QCheckBox(tr("&Frames"));
    frames->setObjectName("trace frames");
    frames->setToolTip(tr("Also show the bytes of every frame that is sent or received. They may hold a "
                          "controller's password."));
    frames->setEnabled(comm);
    connect(frames, &QCheckBox::toggled, this, [this](bool traced) { m_comm->SetTraceFrames(traced); });

    // Scrolled back by the user, the page stays where it is; scrolled to the end, it follows the new lines.
    QScrollBar& scroll = *m_text->verticalScrollBar();
    connect(&scroll, &QScrollBar::actionTriggered, this,
            [this, &scroll] { m_followsEnd = scroll.sliderPosition() >= scroll.maximum(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 2);
    layout->setSpacing(2);
    layout->addWidget(m_text, 1);
    auto* options = new QHBoxLayout;
    options->setContentsMargins(6, 0, 6, 0);
    options->addWidget(frames);
    options->addStretch();
    layout->addLayout(options);

    if (comm) {
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, &CCommTraceView::TakeNewLines);
        timer->start(kTraceLookMs);
    }
}

void CCommTraceView::TakeNewLines()
{
    const QString trace = m_comm->GetCommShow();
    if (trace == m_seen)
        return;
    // The lines after the last one seen are new; when that has been dropped, all are.
    const QString lastSeen = m_seen.section('\n', -2, -2);
    const qsizetype at = lastSeen.isEmpty() ? -1 : trace.lastIndexOf(lastSeen + '\n');
    QString fresh = at < 0 ? trace : trace.mid(at + lastSeen.size() + 1);
    m_seen = trace;
    while (fresh.endsWith('\n'))
        fresh.chop(1);
    if (fresh.isEmpty())
        return;
    m_text->appendPlainText(fresh);
    ShowLatest();
}

void CCommTraceView::ShowLatest()
{
    if (m_followsEnd)
        m_text->verticalScrollBar()->setValue(m_text->verticalScrollBar()->maximum());
}

void CCommTraceView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A hidden page has not laid out the lines that came meanwhile.
    QTimer::singleShot(0, this, &CCommTraceView::ShowLatest);
}

CWorkspaceBarDebug::CWorkspaceBarDebug(QWidget* parent, CLinquevardDll* comm)
    : QDockWidget(tr("Info Window"), parent)
    , m_log(new QPlainTextEdit)
{
    setObjectName("info bar");
    m_log->setObjectName("action log");
    m_log->setReadOnly(true);
    WrapLines(*m_log);
    m_log->setMaximumBlockCount(kMostLines);

    auto* tabs = new LowTabs;
    tabs->setObjectName("info tabs");
    tabs->setDocumentMode(true);
    tabs->setTabPosition(QTabWidget::South);
    // The alarm window of a run docks beside the log: the log keeps the width that shows both tabs whole.
    tabs->tabBar()->setUsesScrollButtons(false);
    tabs->tabBar()->setElideMode(Qt::ElideNone);
    tabs->addTab(m_log, Icon("log"), tr("Actions"));
    tabs->addTab(new CCommTraceView(comm), Icon("device"), tr("Communication"));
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
