#include "script/values/operators.h"

#include "script/error.h"
#include "script/values/arithmetic.h"
#include "script/values/conversion.h"
#include "script/values/limits.h"
#include "script/values/number_text.h"

#include <compare>

namespace vexo::script {

namespace {

Value Concatenate(const Value& left, const Value& right)
{
    if (left.Is(Type::Null) && right.Is(Type::Null))
        return left;
    const QString head = left.Is(Type::Null) ? QString() : ToString(left);
    const QString tail = right.Is(Type::Null) ? QString() : ToString(right);
    CheckStringLength(head.size() + tail.size());
    return Value::String(head + tail);
}

bool PlusJoins(const Value& left, const Value& right)
{
    return (left.Is(Type::String) && (right.Is(Type::String) || right.Is(Type::Empty))) ||
           (left.Is(Type::Empty) && right.Is(Type::String));
}

std::partial_ordering CompareNumbers(const Value& left, const Value& right)
{
    if (left.Is(Type::Currency) && right.Is(Type::Currency))
        return left.GetWhole() <=> right.GetWhole();
    const auto asSingle = [](const Value& value) { return static_cast<float>(ToDouble(value)); };
    if ((left.Is(Type::Single) && right.Is(Type::Double)) ||
        (left.Is(Type::Double) && right.Is(Type::Single)))
        return asSingle(left) <=> asSingle(right);
    return ToDouble(left) <=> ToDouble(right);
}

std::partial_ordering CompareTexts(const QString& left, const QString& right)
{
    return left.compare(right) <=> 0;
}

/// `literals.left` tells whether the number is written as a literal, `literals.right` the text.
std::partial_ordering CompareWithText(const Value& left, const QString& text, LiteralOperands literals)
{
    // A Boolean meets a text as the word that it is written as: "True" = True, but "-1" <> True.
    if (left.Is(Type::String) || left.Is(Type::Empty) || left.Is(Type::Boolean))
        return CompareTexts(ToString(left), text);
    const double number = ToDouble(left);
    if (literals.left) {
        const std::optional<double> parsed = ParseNumber(text);
        if (!parsed)
            Raise(Fault::TypeMismatch);
        return number <=> *parsed;
    }
    if (literals.right)
        return CompareTexts(ToString(left), text);
    return std::partial_ordering::less;
}

std::partial_ordering Compare(const Value& left, const Value& right, LiteralOperands literals)
{
    if (right.Is(Type::String))
        return CompareWithText(left, right.GetText(), literals);
    if (left.Is(Type::String))
        return 0 <=> CompareWithText(right, left.GetText(), {literals.right, literals.left});
    return CompareNumbers(left, right);
}

/// The bits of an operand of a logical operator, which also takes the strings "True" and "False".
std::int64_t BitsOf(const Value& value)
{
    if (value.Is(Type::String) && !ParseNumber(value.GetText()))
        return ToBoolean(value) ? -1 : 0;
    return ToLong(value);
}

Value FromBits(std::int64_t bits, const Value& left, const Value& right)
{
    if (left.Is(Type::Boolean) && right.Is(Type::Boolean))
        return Value::Boolean(bits != 0);
    const Type type = CommonWholeType(left, right);
    return Value::Whole(type == Type::Byte ? bits & 0xFF : bits, type);
}

Value Not(const Value& operand)
{
    return operand.Is(Type::Null) ? operand : FromBits(~BitsOf(operand), operand, operand);
}

/// Null is "unknown", so it gives way to an operand that settles the result by itself.
Value AndOrWithNull(BinaryOperator operation, const Value& left, const Value& right)
{
    const Value& known = left.Is(Type::Null) ? right : left;
    if (known.Is(Type::Null))
        return known;
    const bool settles = (BitsOf(known) != 0) == (operation == BinaryOperator::Or);
    return settles ? FromBits(BitsOf(known), known, known) : Value::Null();
}

Value ApplyWithNull(BinaryOperator operation, const Value& left, const Value& right)
{
    switch (operation) {
    case BinaryOperator::Concatenate:
        return Concatenate(left, right);
    case BinaryOperator::And:
    case BinaryOperator::Or:
        return AndOrWithNull(operation, left, right);
    case BinaryOperator::Imp:
        return AndOrWithNull(BinaryOperator::Or, Not(left), right);
    case BinaryOperator::Is:
        Raise(Fault::ObjectRequired);
    default:
        return Value::Null();
    }
}

}  // namespace

Value Apply(UnaryOperator operation, const Value& operand)
{
    if (operation == UnaryOperator::Plus || operand.Is(Type::Null))
        return operand;
    return operation == UnaryOperator::Not ? Not(operand) : Negate(operand);
}

Value Apply(BinaryOperator operation, const Value& left, const Value& right, LiteralOperands literals)
{
    if (left.Is(Type::Null) || right.Is(Type::Null))
        return ApplyWithNull(operation, left, right);

    switch (operation) {
    case BinaryOperator::Power:
        return Power(left, right);
    case BinaryOperator::Multiply:
        return Multiply(left, right);
    case BinaryOperator::Divide:
        return Divide(left, right);
    case BinaryOperator::IntegerDivide:
        return IntegerDivide(left, right);
    case BinaryOperator::Modulo:
        return Modulo(left, right);
    case BinaryOperator::Add:
        return PlusJoins(left, right) ? Concatenate(left, right) : Add(left, right);
    case BinaryOperator::Subtract:
        return Subtract(left, right);
    case BinaryOperator::Concatenate:
        return Concatenate(left, right);
    case BinaryOperator::Equal:
        return Value::Boolean(Compare(left, right, literals) == 0);
    case BinaryOperator::NotEqual:
        return Value::Boolean(Compare(left, right, literals) != 0);
    case BinaryOperator::Less:
        return Value::Boolean(Compare(left, right, literals) < 0);
    case BinaryOperator::LessOrEqual:
        return Value::Boolean(Compare(left, right, literals) <= 0);
    case BinaryOperator::Greater:
        return Value::Boolean(Compare(left, right, literals) > 0);
    case BinaryOperator::GreaterOrEqual:
        return Value::Boolean(Compare(left, right, literals) >= 0);
    case BinaryOperator::And:
        return FromBits(BitsOf(left) & BitsOf(right), left, right);
    case BinaryOperator::Or:
        return FromBits(BitsOf(left) | BitsOf(right), left, right);
    case BinaryOperator::Xor:
        return FromBits(BitsOf(left) ^ BitsOf(right), left, right);
    case BinaryOperator::Eqv:
        return FromBits(~(BitsOf(left) ^ BitsOf(right)), left, right);
    case BinaryOperator::Imp:
        return FromBits(~BitsOf(left) | BitsOf(right), left, right);
    case BinaryOperator::Is:
        break;
    }
    if (!left.Is(Type::Object) || !right.Is(Type::Object))
        Raise(Fault::ObjectRequired);
    return Value::Boolean(left.GetObject() == right.GetObject());
}

}  // namespace vexo::script
