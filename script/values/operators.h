#pragma once

#include "script/values/value.h"

namespace vexo::script {

enum class UnaryOperator { Plus, Negate, Not };

enum class BinaryOperator {
    Power,
    Multiply,
    Divide,
    IntegerDivide,
    Modulo,
    Add,
    Subtract,
    Concatenate,
    Equal,
    NotEqual,
    Less,
    LessOrEqual,
    Greater,
    GreaterOrEqual,
    Is,
    And,
    Or,
    Xor,
    Eqv,
    Imp,
};

/// Which operands are written as literals. Between two variables a number is less than any string, but a
/// literal makes the comparison take its own type: `text = 10` compares numbers and `count = "10"` strings.
struct LiteralOperands {
    bool left = false;
    bool right = false;
};

Value Apply(UnaryOperator operation, const Value& operand);
Value Apply(BinaryOperator operation, const Value& left, const Value& right, LiteralOperands literals = {});

}  // namespace vexo::script
