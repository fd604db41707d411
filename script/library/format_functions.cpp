#include "script/library/library.h"
#include "script/values/calendar.h"
#include "script/values/conversion.h"

#include <cmath>

namespace vexo::script {

namespace {

constexpr int kMostDecimals = 255;
constexpr int kUseDefault = -2;

/// How FormatNumber, FormatCurrency and FormatPercent differ.
struct NumberStyle {
    double factor;
    const char* prefix;
    const char* suffix;
    bool negativeInParentheses;
};

bool Tristate(const Call& call, std::size_t index, bool fallback)
{
    const int state = call.Whole(index, kUseDefault);
    return state == kUseDefault ? fallback : state != 0;
}

/// Unlike Round, formatting takes a half away from zero, and judges it on the digits that a user would see.
QString RoundedDigits(double magnitude, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    if (magnitude * scale < 1e14)
        magnitude = std::round(QString::number(magnitude * scale, 'g', 15).toDouble()) / scale;
    return QString::number(magnitude, 'f', decimals);
}

QString InGroups(QString digits)
{
    const qsizetype point = digits.contains('.') ? digits.indexOf('.') : digits.size();
    for (qsizetype position = point - 3; position > 0; position -= 3)
        digits.insert(position, ',');
    return digits;
}

/// The value to format, which may not be Null.
const Value& Subject(const Call& call)
{
    if (call[0].Is(Type::Null))
        Raise(Fault::TypeMismatch);
    return call[0];
}

/// (number[, decimals[, leading zero[, parentheses for negatives[, group digits]]]])
auto FormatIn(NumberStyle style)
{
    return [style](const Call& call) {
        const double number = Value::Double(ToDouble(Subject(call)) * style.factor).GetReal();
        const int decimals = Require(call.Whole(1, -1), -1, kMostDecimals);
        QString text = RoundedDigits(std::abs(number), decimals < 0 ? 2 : decimals);
        const bool isNegative = number < 0 && text.toDouble() != 0;
        if (!Tristate(call, 2, true) && text.startsWith("0."))
            text.remove(0, 1);
        text = style.prefix + (Tristate(call, 4, true) ? InGroups(text) : text) + style.suffix;
        if (isNegative)
            text = Tristate(call, 3, style.negativeInParentheses) ? '(' + text + ')' : '-' + text;
        return Value::String(text);
    };
}

Value FormatDateTime(const Call& call)
{
    enum Format { kGeneralDate, kLongDate, kShortDate, kLongTime, kShortTime };
    const double serial = ToDate(Subject(call));
    switch (Require(call.Whole(1, kGeneralDate), kGeneralDate, kShortTime)) {
    case kLongDate:
        return Value::String(CalendarLocale().toString(DateOf(serial), "dddd, MMMM d, yyyy"));
    case kShortDate:
        return Value::String(FormatShortDate(serial));
    case kLongTime:
        return Value::String(FormatLongTime(serial));
    case kShortTime:
        return Value::String(CalendarLocale().toString(TimeOf(serial), "HH:mm"));
    default:
        return Value::String(FormatSerial(serial));
    }
}

}  // namespace

std::vector<Builtin> FormatFunctions()
{
    return {
        {"FormatCurrency", 1, 5, FormatIn({1, "$", "", true})},
        {"FormatDateTime", 1, 2, FormatDateTime},
        {"FormatNumber", 1, 5, FormatIn({1, "", "", false})},
        {"FormatPercent", 1, 5, FormatIn({100, "", "%", false})},
    };
}

}  // namespace vexo::script
