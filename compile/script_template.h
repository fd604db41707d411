#pragma once

#include <QString>

namespace vexo {

struct PackageForm;

/// Turns the text of "Template/1.tmt" into a setup script, line for line. The program folder ends in a slash.
QString FillScriptTemplate(const QString& text, const PackageForm& form, const QString& programFolder);

}  // namespace vexo
