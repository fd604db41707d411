#include "core/engine/element_watches.h"

#include "core/device/change_count.h"
#include "core/engine/win_app.h"
#include "core/model/project.h"

namespace vexo {
namespace {

/// The value of a single control is the one to write; that of the others is what the operator starts from.
bool FollowsItsVariable(const CAction& action)
{
    return action.GetActionType() != ActionType::SingleControl && action.GetActionValueCanUpdate() &&
           !action.GetActionVariant().isEmpty();
}

}  // namespace

ElementWatches::ElementWatches(const CProjectObj& project)
{
    project.ForEachElement([&](CDiagramEntity& element) {
        if (element.IsAlarmEnable())
            m_alarms.push_back({{element.GetHandle(), ResolvedName(element.GetVariable())}});
        for (const ActionSlot slot : kActionSlots) {
            const CAction& action = element.GetAction_Real(slot);
            if (element.GetActionEnable(slot) && FollowsItsVariable(action))
                m_actions.push_back({element.GetHandle(), ResolvedName(action.GetActionVariant()), slot});
        }
    });
}

void ElementWatches::Scan_Alarm(const CProjectObj& project, CVexoWinApp& app)
{
    // A run does not change an element's alarm or its variable.
    if (ChangeCount::Now() == m_alarmsSettledAt)
        return;
    bool settled = true;
    for (AlarmWatch& watch : m_alarms) {
        const std::optional<double> value = project.GetArrivedValue(watch.variable);
        if (!value || (watch.changedNothing && value == watch.judged))
            continue;
        const std::shared_ptr<CDiagramEntity> element = watch.element.lock();
        if (!element)
            continue;
        const AlarmChange change = element->JudgeAlarm(element->ScaleValue(*value));
        watch.judged = value;
        watch.changedNothing = change == AlarmChange::None;
        settled &= watch.changedNothing;
        if (change == AlarmChange::Began)
            app.AddAlarm(*element);
        else if (change == AlarmChange::Ended)
            app.RemoveAlarm(element.get());
    }
    // A judgement that changed something is made once more, on the same value.
    m_alarmsSettledAt = settled ? ChangeCount::Now() : 0;
}

void ElementWatches::UpdateRealtimeDataToAction(const CProjectObj& project)
{
    if (ChangeCount::Now() == m_actionsSettledAt)
        return;
    for (Watch& watch : m_actions) {
        const std::shared_ptr<CDiagramEntity> element = watch.element.lock();
        if (!element || !element->GetActionEnable(watch.slot))
            continue;
        CAction& action = element->GetAction_Real(watch.slot);
        if (!FollowsItsVariable(action))
            continue;
        watch.variable.Rename(action.GetActionVariant());
        action.SetVariantValue(project.GetVariableValue(watch.variable));
    }
    // Values that were taken just now change nothing when they are offered again.
    m_actionsSettledAt = ChangeCount::Now();
}

}  // namespace vexo
