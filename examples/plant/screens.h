#pragma once

#include <QString>

namespace vexo {

class CProjectObj;

constexpr int kHighLevel = 80;
constexpr int kLowLevel = 20;
inline const QString kOverviewName = QStringLiteral("Overview");

/// Adds the overview, the report and the trend page.
void AddScreens(CProjectObj& project, const QString& controllerId);

}  // namespace vexo
