#pragma once

#include "core/diagram/entity.h"
#include "core/model/resolved_name.h"

#include <memory>
#include <optional>
#include <vector>

namespace vexo {

class CProjectObj;
class CVexoWinApp;

/// The elements that read a variable at every tick of a run, for an alarm of their own or an action that
/// follows its variable, gathered when the run starts with their names looked up once. Elements that go away
/// are passed over.
class ElementWatches
{
public:
    ElementWatches() = default;
    /// In the order of the screens and of their elements.
    explicit ElementWatches(const CProjectObj& project);

    /// Judges the alarms of the elements of all screens, open or not, and starts and stops their sounds.
    /// Nothing is looked at while nothing that they read has changed.
    void Scan_Alarm(const CProjectObj& project, CVexoWinApp& app);
    /// Each action that follows its variable takes its present value, as the operator starts from it.
    void UpdateRealtimeDataToAction(const CProjectObj& project);

private:
    struct Watch {
        std::weak_ptr<CDiagramEntity> element;
        ResolvedName variable;
        ActionSlot slot = ActionSlot{};
    };
    /// An element's alarm judges the same value the same way once the judgement has changed nothing, so such
    /// a value spares the element the look.
    struct AlarmWatch : Watch {
        std::optional<double> judged = {};
        bool changedNothing = false;
    };

    std::vector<AlarmWatch> m_alarms;
    std::vector<Watch> m_actions;
    /// The `ChangeCount` when each pass last found nothing left to do; 0 before.
    std::uint64_t m_alarmsSettledAt = 0;
    std::uint64_t m_actionsSettledAt = 0;
};

}  // namespace vexo
