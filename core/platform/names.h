#pragma once

#include <QStringList>

// Names of variables and files, and lists of names in one text.
namespace vexo {

/// The characters that may stand neither in the name of a variable nor in a formula.
constexpr QStringView kReservedCharacters = u";'{}\\|,\"&%$@#!`~?";

/// Refuses an empty name, a blank, a reserved character, and what sorts from "0" to "9". So "9Pump" passes,
/// and projects hold such names.
bool IsVariableNameValid(QStringView name);

/// The part after the last separator of either kind.
QString GetNameFromNamePath(const QString& path);
/// The part before the last point.
QString GetTitleFromNameWithExt(const QString& name);

/// The pieces between the separators, without the empty ones. A text without a separator is one piece, even
/// when it is empty.
QStringList ParseBigStringToArray(const QString& text, const QString& separator);

}  // namespace vexo
