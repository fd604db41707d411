#pragma once

#include <QString>

// Values as screens and exports show them.
namespace vexo {

/// At most four decimals, without trailing zeros and without a zero before the point: "12", "-3.25", ".05".
QString ConvertDataToString(double value);

/// With that many decimals; without any, the value is truncated, not rounded.
QString FormatValue(int decimals, float value, bool percent = false);

/// Drops the zeros that end the decimals, and a point that is then last: "12.500" and "12.000" become "12.5"
/// and "12". A text that starts with its point keeps its zeros.
QString FormatStringDot(QString text);

}  // namespace vexo
