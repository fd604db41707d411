#pragma once

#include <memory>
#include <span>

namespace vexo {

class CDiagramEntity;
class RunEngine;

/// Starts, in the background, the export of each query button among `elements` whose time has come. An export
/// outlives a stop. At its end the button learns of the file, or the engine gets an event about the failure.
void StartDueExports(std::span<const std::weak_ptr<CDiagramEntity>> elements, RunEngine& engine);

}  // namespace vexo
