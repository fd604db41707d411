#pragma once

#include "script/values/value.h"

// The arithmetic operators on operands that are not Null. A result too large for the operands' type takes
// the next wider one: 32767 + 1 is a Long.
namespace vexo::script {

Value Negate(const Value& operand);
Value Add(const Value& left, const Value& right);
Value Subtract(const Value& left, const Value& right);
Value Multiply(const Value& left, const Value& right);
Value Divide(const Value& left, const Value& right);
Value IntegerDivide(const Value& left, const Value& right);
Value Modulo(const Value& left, const Value& right);
Value Power(const Value& left, const Value& right);

/// Byte, Integer or Long: the type in which an operator on whole numbers works with these operands.
Type CommonWholeType(const Value& left, const Value& right);

}  // namespace vexo::script
