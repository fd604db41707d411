#pragma once

#include "script/values/value.h"

// The conversions between subtypes. They raise "Invalid use of Null", "Type mismatch" or "Overflow".
namespace vexo::script {

/// Banker's rounding: a half goes to the even neighbour.
double RoundHalfEven(double value);

double ToDouble(const Value& value);
std::int32_t ToLong(const Value& value);
std::int16_t ToInteger(const Value& value);
bool ToBoolean(const Value& value);
/// In ten-thousandths.
std::int64_t ToCurrency(const Value& value);
/// The serial of a date.
double ToDate(const Value& value);
QString ToString(const Value& value);

/// The value as arithmetic sees it: Empty and Boolean become Integer, and a String becomes Double.
Value ToNumber(const Value& value);

/// As `If` and the loops test it: Null is false.
bool IsTrue(const Value& value);

}  // namespace vexo::script
