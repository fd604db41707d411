#include "workbench/alarms/alarm_sheet.h"

#include "core/forms/text_grid.h"
#include "core/model/project.h"
#include "workbench/alarms/definitions_page.h"
#include "workbench/alarms/event_page.h"
#include "workbench/alarms/link_page.h"
#include "workbench/alarms/occurrences_page.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>

namespace vexo {
namespace {

constexpr std::chrono::seconds kRefreshPeriod(1);
/// Docked beside other windows, a run's grids may be narrower than their columns, which then scroll.
constexpr int kLeastDockedGridWidth = 160;

AlarmSheetPage* MakeAlarmPage(CProjectObj& project, bool running, std::function<bool()> mayEdit)
{
    if (running)
        return new AlarmOccurrencesPage(project.GetAlarmEventRuningObjs());
    return new CPropertyAlarmEvent_Alarm(project, std::move(mayEdit));
}

}  // namespace

CPropertyAlarmEvent::CPropertyAlarmEvent(CProjectObj& project, bool running, QWidget* parent,
                                         std::function<bool()> mayEdit)
    : CDiagramPropertyDlg(parent)
{
    // Only while a run shows them do its pages follow its size.
    if (running)
        AllowResizing();
    setObjectName("alarm sheet");
    setWindowTitle(tr("Alarm/Event"));
    SetRunning(running);
    AddPage(MakeAlarmPage(project, running, std::move(mayEdit)), tr("Alarm"));
    AddPage(new CPropertyAlarmEvent_Event(project), tr("Event"));
    AddPage(new CPropertyAlarmEvent_Comm(project), tr("Comm state"));

    auto* buttons = findChild<QDialogButtonBox*>();
    buttons->button(QDialogButtonBox::Help)->hide();
    if (!running)
        return;

    buttons->hide();
    for (TextGrid* grid : findChildren<TextGrid*>())
        grid->setMinimumWidth(kLeastDockedGridWidth);
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &CPropertyAlarmEvent::Refresh);
    timer->start(kRefreshPeriod);
}

void CPropertyAlarmEvent::Refresh()
{
    for (AlarmSheetPage* page : findChildren<AlarmSheetPage*>())
        page->Refresh();
}

void CPropertyAlarmEvent::showEvent(QShowEvent* event)
{
    CDiagramPropertyDlg::showEvent(event);
    Refresh();
}

}  // namespace vexo
