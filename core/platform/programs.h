#pragma once

#include <QStringList>

namespace vexo {

/// Runs a program to its end, while events are still handled. False, after telling the user, when it does not
/// start.
bool RunProgramToEnd(const QString& program, const QStringList& arguments);

}  // namespace vexo
