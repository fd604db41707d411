#include "core/engine/alarm_scan.h"

#include "core/model/project.h"

namespace vexo {
namespace {

/// Unknown while a value that decides has not arrived, or has gone stale with its device's link.
std::optional<bool> ConditionsHold(const CProjectObj& project, const CAlarmEventObj& definition)
{
    std::array<double, CAlarmEventObj::kEvaluatedConditions> values{};
    for (int i = 0; i < std::ssize(values); ++i) {
        if (const ResolvedName& name = definition.GetConditionSource(i); !name.Name().isEmpty())
            values[i] = project.GetArrivedValue(name).value_or(CAlarmEventObj::kNoValue);
    }
    return definition.JudgeVariableValues(values);
}

void ForgetOldOccurrences(AlarmEventList& entries)
{
    if (entries.size() <= kKeptOccurrences + kKeptOccurrences / 10)
        return;
    size_t excess = entries.size() - kKeptOccurrences;
    for (auto entry = entries.begin(); entry != entries.end() && excess > 0; ++entry) {
        if ((*entry)->GetType() == AlarmEventType::Condition && !(*entry)->GetOriginalObj()) {
            entry->reset();
            --excess;
        }
    }
    std::erase(entries, nullptr);
}

}  // namespace

bool Scan_AlarmEvent(CProjectObj& project)
{
    AlarmEventList& occurrences = project.GetAlarmEventRuningObjs();
    bool changed = false;
    for (const auto& definition : project.GetAlarmEventObjs()) {
        const std::optional<bool> holds = ConditionsHold(project, *definition);
        if (!holds || *holds == definition->GetProcessPosition())
            continue;
        changed = true;
        if (*holds) {
            occurrences.emplace_back(std::make_unique<CAlarmEventObj>())->Start(definition.get());
            continue;
        }
        // The list grows all through a run, and an open occurrence is most likely near its end.
        const auto open = std::find_if(occurrences.rbegin(), occurrences.rend(), [&](const auto& entry) {
            return entry->GetOriginalObj() == definition.get();
        });
        if (open != occurrences.rend())
            (*open)->Stop();
    }
    if (changed)
        ForgetOldOccurrences(occurrences);
    return changed;
}

}  // namespace vexo
