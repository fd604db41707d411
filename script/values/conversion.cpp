#include "script/values/conversion.h"

#include "script/error.h"
#include "script/values/calendar.h"
#include "script/values/number_text.h"

#include <cmath>

namespace vexo::script {

namespace {

[[noreturn]] void RaiseNotConvertible(const Value& value)
{
    if (value.Is(Type::Null))
        Raise(Fault::InvalidUseOfNull);
    if (value.Is(Type::Object))
        Raise(value.IsNothing() ? Fault::ObjectNotSet : Fault::NoSuchMember);
    Raise(Fault::TypeMismatch);
}

std::int64_t RoundToWhole(double value)
{
    if (!(std::abs(value) < 0x1p63))
        Raise(Fault::Overflow);
    return static_cast<std::int64_t>(RoundHalfEven(value));
}

/// The words of a Boolean, also in the form "#TRUE#".
std::optional<bool> BooleanWord(const QString& text)
{
    constexpr struct {
        QStringView word;
        bool truth;
    } kWords[] = {{u"True", true}, {u"False", false}, {u"#TRUE#", true}, {u"#FALSE#", false}};
    for (const auto& [word, truth] : kWords) {
        if (text.compare(word, Qt::CaseInsensitive) == 0)
            return truth;
    }
    return std::nullopt;
}

double TextToDouble(const QString& text)
{
    const std::optional<double> number = ParseNumber(text);
    if (!number)
        Raise(Fault::TypeMismatch);
    if (std::isinf(*number))
        Raise(Fault::Overflow);
    return *number;
}

}  // namespace

double RoundHalfEven(double value)
{
    return value - std::remainder(value, 1.0);
}

double ToDouble(const Value& value)
{
    if (IsWhole(value.GetType()))
        return static_cast<double>(value.GetWhole());
    switch (value.GetType()) {
    case Type::Single:
    case Type::Double:
    case Type::Date:
        return value.GetReal();
    case Type::Currency:
        return static_cast<double>(value.GetWhole()) / kCurrencyScale;
    case Type::String:
        return TextToDouble(value.GetText());
    default:
        RaiseNotConvertible(value);
    }
}

std::int32_t ToLong(const Value& value)
{
    if (IsWhole(value.GetType()))
        return static_cast<std::int32_t>(value.GetWhole());
    return static_cast<std::int32_t>(Value::Long(RoundToWhole(ToDouble(value))).GetWhole());
}

std::int16_t ToInteger(const Value& value)
{
    return static_cast<std::int16_t>(Value::Integer(ToLong(value)).GetWhole());
}

bool ToBoolean(const Value& value)
{
    if (value.Is(Type::String)) {
        if (const std::optional<bool> truth = BooleanWord(value.GetText()))
            return *truth;
    }
    return ToDouble(value) != 0;
}

std::int64_t ToCurrency(const Value& value)
{
    return value.Is(Type::Currency) ? value.GetWhole() : RoundToWhole(ToDouble(value) * kCurrencyScale);
}

double ToDate(const Value& value)
{
    if (value.Is(Type::String)) {
        if (const std::optional<double> serial = ParseSerial(value.GetText()))
            return *serial;
    }
    return Value::Date(ToDouble(value)).GetReal();
}

QString ToString(const Value& value)
{
    switch (value.GetType()) {
    case Type::Empty:
        return {};
    case Type::Boolean:
        return value.GetWhole() != 0 ? "True" : "False";
    case Type::Byte:
    case Type::Integer:
    case Type::Long:
        return QString::number(value.GetWhole());
    case Type::Single:
        return FormatReal(value.GetReal(), kSingleDigits);
    case Type::Double:
        return FormatReal(value.GetReal(), kDoubleDigits);
    case Type::Currency:
        return FormatCurrencyAmount(value.GetWhole());
    case Type::Date:
        return FormatSerial(value.GetReal());
    case Type::String:
        return value.GetText();
    default:
        RaiseNotConvertible(value);
    }
}

Value ToNumber(const Value& value)
{
    switch (value.GetType()) {
    case Type::Empty:
    case Type::Boolean:
        return Value::Integer(value.GetWhole());
    case Type::Byte:
    case Type::Integer:
    case Type::Long:
    case Type::Single:
    case Type::Currency:
    case Type::Date:
        return value;
    default:
        return Value::Double(ToDouble(value));
    }
}

bool IsTrue(const Value& value)
{
    return !value.Is(Type::Null) && ToBoolean(value);
}

}  // namespace vexo::script
