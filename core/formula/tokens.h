#pragma once

#include "core/formula/operators.h"

#include <optional>
#include <vector>

namespace vexo {

/// An operator where it stands in a formula.
struct COperator {
    const FormulaOperator* definition = nullptr;
    /// That of the definition, raised by every open parenthesis.
    qsizetype priority = 0;

    bool IsBinary() const { return definition->kind == FormulaOperator::Kind::Binary; }
};

/// A run of characters between operators and parentheses: a number if it starts with a digit, else a name.
struct COperand {
    QStringView text;
    bool isNumber = false;
};

/// The operators and the operands of a formula, each in text order. They refer to the text.
struct FormulaTokens {
    std::vector<COperator> operators;
    std::vector<COperand> operands;
};

constexpr int kFormulaIsValid = 0;
constexpr int kFormulaClosesTooOften = 1;
constexpr int kFormulaIsLeftOpen = 2;

/// One of the three codes above, or `~i` when the character at position `i` is in `forbidden`.
int CheckFormula(QStringView text, QStringView forbidden);

/// Nothing when the check fails or a number holds anything but digits and points.
std::optional<FormulaTokens> Tokenize(QStringView text, OperatorTable table);

}  // namespace vexo
