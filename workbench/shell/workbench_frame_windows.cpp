// The windows and dialogs that the shared commands open.

#include "core/engine/win_app.h"
#include "core/forms/text_grid.h"
#include "core/platform/module_version.h"
#include "core/platform/prompts.h"
#include "workbench/alarms/alarm_sheet.h"
#include "workbench/block_params/all_params_dialog.h"
#include "workbench/history/history_dialog.h"
#include "workbench/shell/view_area.h"
#include "workbench/shell/workbench_frame.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QEvent>
#include <QHeaderView>

#include <cstdlib>

namespace vexo {
namespace {

/// The rows of alarms that the docked window shows at first. It then leaves the example's screen whole on a
/// display of 1366 by 768.
constexpr int kAlarmRowsShown = 3;

/// The height at which a docked sheet shows `rows` whole rows of its grids, which all have the same look, and
/// nothing below them. It follows the size of the font.
int DockHeightForRows(const QDockWidget& dock, const TextGrid& grid, int rows)
{
    const int gridHeight = grid.horizontalHeader()->sizeHint().height() +
                           rows * grid.verticalHeader()->defaultSectionSize() + 2 * grid.frameWidth();
    return dock.sizeHint().height() - grid.sizeHint().height() + gridHeight;
}

/// Takes off the dock, once, the few pixels by which what its layouts ask for differs from what they give, so
/// that the grid shows whole rows and no strip of a row below them.
class WholeRows : public QObject
{
public:
    WholeRows(QMainWindow& frame, QDockWidget& dock, const TextGrid& grid, int rows)
        : QObject(&dock)
        , m_frame(frame)
        , m_dock(dock)
        , m_grid(grid)
        , m_rows(rows)
    {
        grid.viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() != QEvent::Resize)
            return false;
        const int rowHeight = m_grid.verticalHeader()->defaultSectionSize();
        const int surplus = m_grid.viewport()->height() - m_rows * rowHeight;
        // A larger difference is a step of the layouts on their way to the dock's height.
        if (std::abs(surplus) < rowHeight) {
            if (surplus != 0 && !m_dock.isFloating())
                m_frame.resizeDocks({&m_dock}, {m_dock.height() - surplus}, Qt::Vertical);
            deleteLater();
        }
        return false;
    }

private:
    QMainWindow& m_frame;
    QDockWidget& m_dock;
    const TextGrid& m_grid;
    int m_rows;
};

}  // namespace

void WorkbenchFrame::ShowAlarmEvent()
{
    if (!IsRuning()) {
        CPropertyAlarmEvent(*GetProject(), false, this, [this] { return Engine().MayWrite(); }).DoModal();
        return;
    }
    if (m_alarmWindow) {
        m_alarmWindow->show();
        m_alarmWindow->raise();
        return;
    }

    // Docked below the views, it covers neither a screen nor a trend page, which shrink or scroll to make
    // room, nor the designer's log of the run, beside which it goes.
    auto* window = new CPropertyAlarmEvent(*GetProject(), true);
    auto* dock = new QDockWidget(window->windowTitle(), this);
    dock->setObjectName("alarm window");
    dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                      QDockWidget::DockWidgetFloatable);
    dock->setWidget(window);
    m_alarmWindow = dock;
    addDockWidget(Qt::BottomDockWidgetArea, dock);
    dock->show();
    window->Create();
    const auto* grid = window->findChild<TextGrid*>("alarms");
    if (!grid)
        return;
    resizeDocks({dock}, {DockHeightForRows(*dock, *grid, kAlarmRowsShown)}, Qt::Vertical);
    new WholeRows(*this, *dock, *grid, kAlarmRowsShown);
}

void WorkbenchFrame::ShowHistory()
{
    CDatabaseDialog(Engine().Project(), HistorySource::Of(App().Database()), this).DoModal();
}

void WorkbenchFrame::ShowAllBlockParams()
{
    CPropertyExtBlockParamAll(Engine(), this).DoModal();
}

QString WorkbenchFrame::GetVersionText() const
{
    CModuleVersion version;
    version.GetFileVersionInfo();
    return version.GetValue("FileVersion");
}

void WorkbenchFrame::ShowAbout()
{
    const QString program = QCoreApplication::applicationName();
    ShowInformation(tr("%1 Version %2").arg(program, GetVersionText()), tr("About %1").arg(program));
}

}  // namespace vexo
