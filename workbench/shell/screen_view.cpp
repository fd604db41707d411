#include "workbench/shell/screen_view.h"

#include "core/device/action.h"
#include "core/diagram/canvas/flowchart_editor.h"
#include "core/dialogelements/block_param_element.h"
#include "core/elements/reports/query_button.h"
#include "core/engine/win_app.h"
#include "core/platform/prompts.h"
#include "workbench/block_params/element_page.h"
#include "workbench/settings/input_dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>

namespace vexo {

ScreenView::ScreenView(RunEngine& engine, QWidget* parent)
    : CMonitorEntityView(engine, parent)
    , m_engine(engine)
{
    GetCanvas().viewport()->installEventFilter(this);
}

bool ScreenView::eventFilter(QObject* watched, QEvent* event)
{
    // A run selects nothing with the right button, and the left one would operate the element.
    if (event->type() == QEvent::MouseButtonPress && watched == GetCanvas().viewport()) {
        const QPoint point = GetCanvas().ScreenToVirtual(static_cast<QMouseEvent*>(event)->pos());
        CDiagramEntity* element = GetCanvas().GetObjectByPoint(point);
        m_clicked = element ? element->GetHandle() : std::weak_ptr<CDiagramEntity>();
    }
    return CMonitorEntityView::eventFilter(watched, event);
}

bool ScreenView::CanRemoveSoundAlarm() const
{
    const auto element = m_clicked.lock();
    return m_engine.IsRuning() && element && element->IsDoingAlarm();
}

void ScreenView::RemoveSoundAlarm()
{
    if (const auto element = m_clicked.lock())
        m_engine.App().RemoveAlarm(element.get());
}

bool ScreenView::ProcessAction(const std::shared_ptr<CAction>& action)
{
    action->SetShowed(false);
    switch (action->GetActionType()) {
    case ActionType::SetUp:
    case ActionType::Regulation:
        if (action->IsNeedInputData() && !AskForValue(*action))
            return false;
        break;
    case ActionType::ViewLink:
        emit ViewerRequested(action->GetActionVariant());
        return false;
    case ActionType::ExitSystem:
        emit ExitRequested();
        return false;
    case ActionType::Task:
        if (const auto button = std::dynamic_pointer_cast<CDrawButtonDbSearch>(action->GetOwner())) {
            if (!button->OpenLastExport())
                SayLastExportNotOpened(*button);
            return false;
        }
        break;
    default:
        break;
    }
    m_engine.PushCommondToDevice(action);
    return true;
}

void ScreenView::SayLastExportNotOpened(const CDrawButtonDbSearch& button)
{
    const QString& file = button.GetLastFile();
    const QString shown = QFileInfo(file).isFile() ? file : button.GetExportFolder();
    ShowWarning(tr("%1 cannot be opened: it is missing, or no program on this desktop opens it.")
                    .arg(QDir::toNativeSeparators(shown)));
}

/// False when there is nothing left to send. A function block's sheet does its own writing.
bool ScreenView::AskForValue(CAction& action)
{
    if (const auto element = std::dynamic_pointer_cast<CDiagramBlockParam>(action.GetOwner())) {
        ShowBlockParams(*element);
        return false;
    }
    CDataInputDlg dialog(action.GetActionVariant(), action.GetActionValue(), window());
    if (!dialog.DoModal())
        return false;
    action.SetActionValue(dialog.GetValue());
    return true;
}

void ScreenView::ShowBlockParams(CDiagramEntity& element)
{
    ShowBlockParamSheet(m_engine, element, window());
}

}  // namespace vexo
