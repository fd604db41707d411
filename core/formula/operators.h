#pragma once

#include <QStringView>

#include <span>

namespace vexo {

/// One operator or function of a formula language.
struct FormulaOperator {
    enum class Kind {
        Binary,
        Unary,
        Sign,  ///< unary, and recognised only at the start or after "("
    };

    QStringView name;
    Kind kind;
    /// From 0 to 3; higher binds tighter.
    int priority;
    /// An operator with one operand finds it in `right`.
    double (*apply)(double left, double right);
};

/// The operators of a language, in the order in which they are tried at each position of a text.
using OperatorTable = std::span<const FormulaOperator>;

/// Arithmetic and nine functions; x/0 is 0.
OperatorTable ArithmeticOperators();
/// The same with comparisons, logic, MOD, RND and ABS; x/0 is x.
OperatorTable LogicOperators();

}  // namespace vexo
