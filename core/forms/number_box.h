#pragma once

#include <QString>

class QSpinBox;

namespace vexo {

/// A box for a whole number, which goes to the nearest allowed value when too few digits were typed.
QSpinBox* MakeNumberBox(const QString& name, const QString& toolTip = {});
/// Shows a stored number without a signal. The range grows to take it in, so that showing never changes it.
void ShowStoredNumber(QSpinBox& box, int value, int minimum, int maximum);

}  // namespace vexo
