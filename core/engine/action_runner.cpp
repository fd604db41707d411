#include "core/engine/action_runner.h"

#include "core/engine/linquevard_dll.h"
#include "core/engine/task_file.h"
#include "core/model/project.h"
#include "core/platform/text.h"

namespace vexo {
namespace {

constexpr int kMaxGlobalValueLength = 49;

/// No two commands have the same tag, so a late reply cannot pass for that of the same command sent again.
QString UniqueTag(const QString& word)
{
    static uint32_t last = 0;
    return word + ',' + QString::number(++last, 16).toUpper();
}

std::optional<std::vector<VariableWrite>> WritesOf(const CAction& action)
{
    switch (action.GetActionType()) {
    case ActionType::SingleControl:
    case ActionType::SetUp:
    case ActionType::Regulation:
        return std::vector<VariableWrite>{{action.GetActionVariant(), action.GetActionValue()}};
    case ActionType::Task:
        return ReadTask(action.GetActionVariant());
    default:
        return std::nullopt;
    }
}

}  // namespace

void ReleaseOwner(const CAction& action)
{
    const std::shared_ptr<CDiagramEntity> owner = action.GetOwner();
    // One that the operator has taken hold of again is released when that gesture ends.
    if (owner && owner->GetRuning() && owner->IsNeedUpdateSuspend() && !owner->IsWaitForMouse())
        owner->SetCanUpdate(true);
}

ActionRunner::Sent::Sent(const QString& linkText, const QString& commandText, const QString& tagText)
    : linkParameter(linkText)
    , link(RecordLinkText(EncodeText(linkText)))
    , command(RecordCommandText(EncodeText(commandText)))
    , tag(EncodeText(tagText))
{}

bool ActionRunner::Sent::IsAnsweredBy(const SHAREMEMORYDATA& record) const
{
    return !link.isEmpty() && link.compare(record.Link(), Qt::CaseInsensitive) == 0 &&
           command.compare(record.Command(), Qt::CaseInsensitive) == 0 &&
           (tag.isEmpty() || tag.compare(record.Tag(), Qt::CaseInsensitive) == 0);
}

ActionRunner::ActionRunner(CProjectObj& project, CLinquevardDll& comm, std::function<void(CAction&)> onEnded)
    : m_project(project)
    , m_comm(comm)
    , m_onEnded(std::move(onEnded))
{}

ActionRunner::~ActionRunner()
{
    m_onEnded = nullptr;
    for (const Waiting& entry : m_waiting)
        End(*entry.action, false);
}

void ActionRunner::Execute(std::shared_ptr<CAction> action)
{
    if (action->GetActionType() == ActionType::MultipleControl) {
        Wait({std::move(action)});  // no controller has such a command, so it runs into the time-out
        return;
    }
    const auto writes = WritesOf(*action);
    if (!writes) {
        End(*action, false);
        return;
    }
    Waiting entry{std::move(action)};
    for (const VariableWrite& write : *writes)
        entry.hasFailed |= !PushAction2Device(entry, write);
    if (entry.unanswered.empty())
        End(*entry.action, !entry.hasFailed);
    else
        Wait(std::move(entry));
}

bool ActionRunner::PushAction2Device(Waiting& entry, const VariableWrite& write)
{
    CVariableObj* variable = m_project.GetVariableByName(write.variable);
    if (!variable)
        return false;
    if (variable->IsGlobal()) {
        variable->SetRealtimeValue(ParseReal(write.value.left(kMaxGlobalValueLength)));
        return true;
    }
    const CVexoDeviceV2Obj* device = variable->GetDeviceObj();
    if (!device)
        return false;
    const QString& item = variable->GetDataSubName();
    return Send(entry, *device, device->FormatActionCommand(item, write.value, entry.action->IsInvert()),
                UniqueTag(device->GetCommandByVariant(item)));
}

bool ActionRunner::Send(Waiting& entry, const CVexoDeviceV2Obj& device, const QString& command,
                        const QString& tag)
{
    // A device that is not in use may not be there, and another may answer to its address.
    const QString& link = device.GetCommunicationParameter();
    if (!device.IsUse() || link.isEmpty() || command.isEmpty())
        return false;
    if (std::ranges::any_of(entry.unanswered, [&](const Sent& sent) { return sent.linkParameter == link; })) {
        entry.held.push_back({link, command, tag});
        return true;
    }
    return Submit(entry, link, command, tag);
}

bool ActionRunner::Submit(Waiting& entry, const QString& link, const QString& command, const QString& tag)
{
    if (m_comm.AddCommand_Once(link, command, tag) < 1)
        return false;
    entry.action->SetExecuteParams(link, command);
    entry.unanswered.emplace_back(link, command, tag);
    return true;
}

void ActionRunner::SendNextHeld(Waiting& entry, const QString& link)
{
    // A line that the library does not take fails, and the one after it goes instead.
    for (;;) {
        const auto next =
            std::ranges::find_if(entry.held, [&](const Held& held) { return held.link == link; });
        if (next == entry.held.end())
            return;
        const Held line = std::move(*next);
        entry.held.erase(next);
        if (Submit(entry, line.link, line.command, line.tag))
            return;
        entry.hasFailed = true;
    }
}

std::shared_ptr<CAction> ActionRunner::Request(const CVexoDeviceV2Obj& device, const QString& command,
                                               const QString& tagWord, const QString& caption)
{
    const auto action = std::make_shared<CAction>();
    const QString tag = UniqueTag(tagWord);
    action->SetBlockParam(true);
    action->SetAdditionalParams(tag);
    action->SetCaption(caption);

    Waiting entry{action};
    if (!Send(entry, device, command, tag))
        return nullptr;
    Wait(std::move(entry));
    return action;
}

void ActionRunner::AddActionToWaitArray(std::shared_ptr<CAction> action)
{
    const Sent sent(action->GetExecuteLink(), action->GetExecuteCommand());
    Wait({std::move(action), {sent}});
}

void ActionRunner::Wait(Waiting entry)
{
    entry.action->SetExecuteTime(GetLocalTime());
    entry.action->SetExecuteFlag(ExecuteState::Waiting);
    entry.action->SetExecuteResult(false);
    m_waiting.push_back(std::move(entry));
}

void ActionRunner::RemoveAction(const CAction* action)
{
    std::erase_if(m_waiting, [action](const Waiting& entry) { return entry.action.get() == action; });
}

bool ActionRunner::IsWriting() const
{
    return std::any_of(m_waiting.begin(), m_waiting.end(), [](const Waiting& entry) {
        return !entry.unanswered.empty() && !entry.action->IsBlockParam();
    });
}

void ActionRunner::UpdateActionData(const SHAREMEMORYDATA& record)
{
    const auto isAnswered = [&](const Sent& sent) { return sent.IsAnsweredBy(record); };
    const auto entry = std::ranges::find_if(m_waiting, [&](const Waiting& waiting) {
        return std::ranges::any_of(waiting.unanswered, isAnswered);
    });
    if (entry == m_waiting.end())
        return;

    const auto sent = std::ranges::find_if(entry->unanswered, isAnswered);
    const QString link = sent->linkParameter;
    entry->unanswered.erase(sent);
    entry->hasFailed |= record.result != 1;
    SendNextHeld(*entry, link);
    if (!entry->unanswered.empty()) {
        // The time-out is that of one reply, not of a whole task.
        entry->action->SetExecuteTime(GetLocalTime());
        return;
    }
    const Waiting answered = std::move(*entry);
    m_waiting.erase(entry);
    answered.action->UpdateBlockParamData(record);
    End(*answered.action, !answered.hasFailed);
}

void ActionRunner::Scan_Action()
{
    std::vector<std::shared_ptr<CAction>> late;
    for (const Waiting& entry : m_waiting) {
        if (entry.action->GetWaitedMs() >= kTimeoutMs)
            late.push_back(entry.action);
    }
    for (const auto& action : late) {
        RemoveAction(action.get());
        End(*action, false);
    }
}

void ActionRunner::End(CAction& action, bool succeeded)
{
    action.SetExecuteFlag(ExecuteState::Ended);
    action.SetExecuteResult(succeeded);
    ReleaseOwner(action);
    if (m_onEnded)
        m_onEnded(action);
}

}  // namespace vexo
