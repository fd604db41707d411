// The one way by which an operator's writes and requests reach the devices.

#include "core/engine/packet_link.h"
#include "core/engine/run_state.h"
#include "core/model/project.h"

#include <QScopedValueRollback>

namespace vexo {
namespace {

const QString kBlockParamTag = QStringLiteral("BlockParam");

QString BlockParamCaption(const char* verb, int block, int parameter)
{
    return QString::asprintf("%sBlockParam: B%03lld,%lld", verb, block + 1LL, parameter + 1LL);
}

}  // namespace

void RunEngine::PushCommondToDevice(std::shared_ptr<CAction> action)
{
    if (!action)
        return;
    // The permission may show a message, and the run may end meanwhile.
    if (!MayWrite() || !m_run) {
        action->SetExecuteFlag(ExecuteState::Ended);
        action->SetExecuteResult(false);
        ReleaseOwner(*action);
        doActionResult(*action);
        return;
    }
    {
        const QScopedValueRollback busy(m_isBusy, true);
        if (IsClient()) {
            if (m_packetLink)
                m_packetLink->PushCommondToCSServer(*action);
            m_run->actions.AddActionToWaitArray(std::move(action));
        } else {
            m_run->actions.Execute(std::move(action));
        }
    }
    if (!m_isBusy)
        Announce();
}

std::shared_ptr<CAction> RunEngine::GetBlockParam(int block, int type, int parameter, const QString& deviceId)
{
    const auto command = [&](const CVexoDeviceV2Obj& device) {
        return device.FormatBlockParamCommand_Get(block, type, parameter);
    };
    return Request(deviceId, kBlockParamTag, command, BlockParamCaption("Get", block, parameter));
}

std::shared_ptr<CAction> RunEngine::SetBlockParam(int block, int type, int parameter, const QString& deviceId,
                                                  const QString& value)
{
    if (!MayWrite())
        return nullptr;
    const auto command = [&](const CVexoDeviceV2Obj& device) {
        return device.FormatBlockParamCommand_Set(block, type, parameter, value);
    };
    return Request(deviceId, kBlockParamTag, command, BlockParamCaption("Set", block, parameter));
}

std::shared_ptr<CAction> RunEngine::GetParamPassword(const QString& deviceId)
{
    const CVexoDeviceV2Obj* device = Project().GetDeviceObjByOnlyOneID(deviceId);
    if (!device)
        return nullptr;
    return Request(deviceId, "GetPassword", &CVexoDeviceV2Obj::FormatPasswordCommand_Get,
                   "GetPassword: " + device->GetDeviceName());
}

void RunEngine::SetAllDeviceReadPasswordToLinquevard()
{
    for (const auto& device : Project().GetDeviceObjs()) {
        if (device->IsUse())
            RemoveAction(GetParamPassword(device->GetOnlyOneID()).get());
    }
}

std::shared_ptr<CAction> RunEngine::Request(const QString& deviceId, const QString& tagWord,
                                            const std::function<QString(const CVexoDeviceV2Obj&)>& command,
                                            const QString& caption)
{
    const CVexoDeviceV2Obj* device = Project().GetDeviceObjByOnlyOneID(deviceId);
    return device && m_run ? m_run->actions.Request(*device, command(*device), tagWord, caption) : nullptr;
}

void RunEngine::RemoveAction(const CAction* action)
{
    if (m_run)
        m_run->actions.RemoveAction(action);
}

bool RunEngine::CompareParameterPassword(const QString& deviceId, const QString& text) const
{
    const CVexoDeviceV2Obj* device = Project().GetDeviceObjByOnlyOneID(deviceId);
    return device && device->CompareParameterPassword(text);
}

void RunEngine::UpdateActionData(const SHAREMEMORYDATA& record)
{
    if (m_run)
        m_run->actions.UpdateActionData(record);
}

void RunEngine::doActionResult(CAction& action)
{
    if (!action.GetNeedExecuteResult() || action.IsShowed())
        return;
    action.SetShowed(true);
    const QString result = action.GetExecuteResult() ? "succeed" : "failed";
    AddEvent(kActionEvent, QString("The action [%1] is %2!").arg(action.GetCaption(), result));
}

}  // namespace vexo
