#include "script/library/library.h"
#include "script/values/calendar.h"
#include "script/values/conversion.h"
#include "script/values/number_text.h"

namespace vexo::script {

namespace {

constexpr struct {
    Type type;
    const char* name;
} kTypeNames[] = {
    {Type::Empty, "Empty"},       {Type::Null, "Null"},     {Type::Integer, "Integer"},
    {Type::Long, "Long"},         {Type::Single, "Single"}, {Type::Double, "Double"},
    {Type::Currency, "Currency"}, {Type::Date, "Date"},     {Type::String, "String"},
    {Type::Boolean, "Boolean"},   {Type::Byte, "Byte"},     {Type::Array, "Variant()"},
};

Value TypeName(const Call& call)
{
    if (call[0].Is(Type::Object))
        return Value::String(call[0].IsNothing() ? "Nothing" : call[0].GetObject()->GetClassName());
    for (const auto& [type, name] : kTypeNames) {
        if (call[0].Is(type))
            return Value::String(name);
    }
    return Value::String("Unknown");
}

Value CByte(const Call& call)
{
    // True is "all bits set", also in a byte.
    return Value::Byte(call[0].Is(Type::Boolean) ? call.Whole(0) & 0xFF : call.Whole(0));
}

Value IsNumeric(const Call& call)
{
    const Value& value = call[0];
    if (value.Is(Type::String))
        return Value::Boolean(ParseNumber(value.GetText()).has_value());
    return Value::Boolean(IsWhole(value.GetType()) || value.Is(Type::Single) || value.Is(Type::Double) ||
                          value.Is(Type::Currency));
}

Value IsDate(const Call& call)
{
    const Value& value = call[0];
    return Value::Boolean(value.Is(Type::Date) || (value.Is(Type::String) && ParseSerial(value.GetText())));
}

auto TestFor(Type type)
{
    return [type](const Call& call) { return Value::Boolean(call[0].Is(type)); };
}

auto BitsInBase(int base)
{
    return [base](const Call& call) {
        const bool isShort = call[0].Is(Type::Integer) || call[0].Is(Type::Boolean);
        const std::uint32_t bits =
            static_cast<std::uint32_t>(call.Whole(0)) & (isShort ? 0xFFFF : 0xFFFFFFFF);
        return Value::String(QString::number(bits, base).toUpper());
    };
}

}  // namespace

std::vector<Builtin> TypeFunctions()
{
    return {
        {"CBool", 1, 1, [](const Call& call) { return Value::Boolean(ToBoolean(call[0])); }, 0,
         Usage::Conversion},
        {"CByte", 1, 1, CByte, 0, Usage::Conversion},
        {"CCur", 1, 1, [](const Call& call) { return Value::Currency(ToCurrency(call[0])); }, 0,
         Usage::Conversion},
        {"CDate", 1, 1, [](const Call& call) { return Value::Date(call.Date(0)); }, 0, Usage::Conversion},
        {"CDbl", 1, 1, [](const Call& call) { return Value::Double(call.Real(0)); }, 0, Usage::Conversion},
        {"CInt", 1, 1, [](const Call& call) { return Value::Integer(call.Whole(0)); }, 0, Usage::Conversion},
        {"CLng", 1, 1, [](const Call& call) { return Value::Long(call.Whole(0)); }, 0, Usage::Conversion},
        {"CSng", 1, 1, [](const Call& call) { return Value::Single(call.Real(0)); }, 0, Usage::Conversion},
        {"CStr", 1, 1, [](const Call& call) { return Value::String(call.Text(0)); }, 0, Usage::Conversion},
        {"Hex", 1, 1, BitsInBase(16), kNullGivesNull},
        {"Oct", 1, 1, BitsInBase(8), kNullGivesNull},
        {"IsArray", 1, 1, TestFor(Type::Array), 0, Usage::KeepsObjects},
        {"IsDate", 1, 1, IsDate, 0, Usage::KeepsObjects},
        {"IsEmpty", 1, 1, TestFor(Type::Empty), 0, Usage::KeepsObjects},
        {"IsNull", 1, 1, TestFor(Type::Null), 0, Usage::KeepsObjects},
        {"IsNumeric", 1, 1, IsNumeric, 0, Usage::KeepsObjects},
        {"IsObject", 1, 1, TestFor(Type::Object), 0, Usage::KeepsObjects},
        {"TypeName", 1, 1, TypeName, 0, Usage::KeepsObjects},
        {"VarType", 1, 1,
         [](const Call& call) { return Value::Integer(static_cast<int>(call[0].GetType())); }, 0,
         Usage::KeepsObjects},
    };
}

}  // namespace vexo::script
