#include "core/forms/number_box.h"

#include "core/forms/form_dialog.h"

#include <QSpinBox>

#include <limits>

namespace vexo {

QSpinBox* MakeNumberBox(const QString& name, const QString& toolTip)
{
    auto* box = MakeWidget<QSpinBox>(name, toolTip);
    box->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    box->setLocale(QLocale::c());
    return box;
}

void ShowStoredNumber(QSpinBox& box, int value, int minimum, int maximum)
{
    const QSignalBlocker silent(box);
    box.setRange(std::min(minimum, value), std::max(maximum, value));
    box.setValue(value);
}

void ShowTypedNumber(QSpinBox& box, int value)
{
    ShowStoredNumber(box, value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

}  // namespace vexo
