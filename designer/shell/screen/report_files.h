#pragma once

#include "core/elements/reports/panel_report.h"

// What the two report elements show, read from "rvm_bottle.ini", "rvm_event.ini" and the market files that
// these name (docs/designer.md). Names match without regard to case; what is missing reads as empty.
namespace vexo::designer {

QStringList ReadBottleMarkets();
QStringList ReadZones(const QString& market);
/// An entry for each of `zones`. A zone that is asked for twice fills only the first.
std::vector<DailyCounts> ReadBottleCounts(const QString& market, const QStringList& zones);

QStringList ReadEventMarkets();
QStringList ReadEvents(const QString& market);

}  // namespace vexo::designer
