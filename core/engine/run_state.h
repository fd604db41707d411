#pragma once

#include "core/device/realtime_record.h"
#include "core/engine/action_runner.h"
#include "core/engine/element_watches.h"
#include "core/engine/history_saver.h"
#include "core/engine/run_engine.h"
#include "core/engine/win_app.h"

namespace vexo {

/// All that the engine has only from a start to the next stop.
struct RunEngine::Run {
    explicit Run(RunEngine& engine);

    const CommMode mode;
    ActionRunner actions;
    HistorySaver history;
    /// Filled by the communication library: a `SHAREMEMORYHEAD` and the records.
    std::vector<char> buffer;
    std::vector<std::weak_ptr<CDiagramEntity>> specialElements;
    ElementWatches watches;
    /// The `ChangeCount` after the alarm definitions were last judged; 0 before.
    std::uint64_t alarmEventsJudgedAt = 0;
};

}  // namespace vexo
