#pragma once

#include <QStringList>

#include <memory>
#include <span>

namespace vexo {

class CDiagramEntity;
class CProjectObj;
class CVexoWinApp;

/// Writes the CSV file of each query button among `elements` whose time has come. Returns a text for the
/// operator about each export that failed.
QStringList RunDueExports(std::span<const std::weak_ptr<CDiagramEntity>> elements, const CProjectObj& project,
                          CVexoWinApp& app);

}  // namespace vexo
