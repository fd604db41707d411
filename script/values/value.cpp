#include "script/values/value.h"

#include "script/error.h"
#include "script/values/array_data.h"
#include "script/values/calendar.h"

#include <cmath>
#include <limits>
#include <utility>

namespace vexo::script {

namespace {

template <typename Range>
std::int64_t Within(std::int64_t value)
{
    if (!std::in_range<Range>(value))
        Raise(Fault::Overflow);
    return value;
}

}  // namespace

struct Value::Text {
    explicit Text(QString characters)
        : text(std::move(characters))
        , share(HeapBytes(kSharedCountBytes + std::int64_t{sizeof(Text)}) + CharacterBytes(text))
    {}

    static std::int64_t CharacterBytes(const QString& text)
    {
        const std::int64_t capacity = text.capacity();
        return capacity == 0 ? 0 : HeapBytes(std::int64_t{sizeof(QArrayData)} + (capacity + 1) * 2);
    }

    QString text;
    MemoryShare share;
};

Value Value::Byte(std::int64_t value)
{
    return {Type::Byte, Within<std::uint8_t>(value)};
}

Value Value::Integer(std::int64_t value)
{
    return {Type::Integer, Within<std::int16_t>(value)};
}

Value Value::Long(std::int64_t value)
{
    return {Type::Long, Within<std::int32_t>(value)};
}

Value Value::Whole(std::int64_t value, Type narrowest)
{
    if (narrowest == Type::Byte && std::in_range<std::uint8_t>(value))
        return {Type::Byte, value};
    if (narrowest != Type::Long && std::in_range<std::int16_t>(value))
        return {Type::Integer, value};
    if (std::in_range<std::int32_t>(value))
        return {Type::Long, value};
    return {Type::Double, static_cast<double>(value)};
}

Value Value::Single(double value)
{
    if (!(std::abs(value) <= std::numeric_limits<float>::max()))
        Raise(Fault::Overflow);
    return {Type::Single, double{static_cast<float>(value)}};
}

Value Value::Double(double value)
{
    if (!std::isfinite(value))
        Raise(Fault::Overflow);
    return {Type::Double, value};
}

Value Value::Date(double serial)
{
    if (!IsValidSerial(serial))
        Raise(Fault::Overflow);
    return {Type::Date, serial};
}

Value Value::String(QString text)
{
    CheckStringLength(text.size());
    return {Type::String, std::shared_ptr<void>(std::make_shared<Text>(std::move(text)))};
}

Value Value::Array(ArrayData array)
{
    return {Type::Array, std::shared_ptr<void>(std::make_shared<ArrayData>(std::move(array)))};
}

const QString& Value::GetText() const
{
    return static_cast<const Text*>(std::get<std::shared_ptr<void>>(m_data).get())->text;
}

const ArrayData& Value::GetArray() const
{
    if (!Is(Type::Array))
        Raise(Fault::TypeMismatch);
    return *static_cast<const ArrayData*>(std::get<std::shared_ptr<void>>(m_data).get());
}

ArrayData& Value::EditArray()
{
    if (!IsSoleHolderOfArray())
        m_data = std::shared_ptr<void>(std::make_shared<ArrayData>(GetArray()));
    return *static_cast<ArrayData*>(std::get<std::shared_ptr<void>>(m_data).get());
}

bool Value::IsSoleHolderOfArray() const
{
    return Is(Type::Array) && std::get<std::shared_ptr<void>>(m_data).use_count() == 1;
}

}  // namespace vexo::script
