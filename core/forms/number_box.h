#pragma once

#include <QString>

class QSpinBox;

namespace vexo {

/// A box for a whole number, which goes to the nearest allowed value when too few digits were typed.
QSpinBox* MakeNumberBox(const QString& name, const QString& toolTip = {});
/// Shows a stored number without a signal. The range grows to take it in, so that showing never changes it.
void ShowStoredNumber(QSpinBox& box, int value, int minimum, int maximum);
/// The same for a box that takes any whole number as it is typed, for OK to refuse one out of range with the
/// reason. A box that dropped the keys beyond its range would turn 256 into 25, and 0 into 1, without a word.
void ShowTypedNumber(QSpinBox& box, int value);

}  // namespace vexo
