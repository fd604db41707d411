#include "core/platform/value_text.h"

#include "core/platform/numbers.h"

#include <cmath>

namespace vexo {

QString ConvertDataToString(double value)
{
    constexpr int kDecimals = 4;
    QString digits = FormatStringDot(FormatFixed(std::abs(value), kDecimals));
    if (digits == u"0")
        return digits;
    if (digits.startsWith('0'))
        digits.remove(0, 1);
    return value < 0 ? '-' + digits : digits;
}

QString FormatValue(int decimals, float value, bool percent)
{
    const QString number = decimals > 0 ? FormatFixed(value, decimals) : QString::number(Truncate(value));
    return percent ? number + '%' : number;
}

QString FormatStringDot(QString text)
{
    if (text.indexOf('.') > 0) {
        while (text.endsWith('0'))
            text.chop(1);
    }
    if (text.size() > 1 && text.endsWith('.'))
        text.chop(1);
    return text;
}

}  // namespace vexo
