#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <variant>

namespace vexo::script {

class ArrayData;

/// What an object variable refers to: an instance of a script's class.
class Object
{
public:
    virtual ~Object() = default;
    /// As the class declares it.
    virtual const QString& GetClassName() const = 0;
};

/// The subtypes of a variant, under the numbers that `VarType` gives.
enum class Type {
    Empty = 0,
    Null = 1,
    Integer = 2,
    Long = 3,
    Single = 4,
    Double = 5,
    Currency = 6,
    Date = 7,
    String = 8,
    Object = 9,    ///< also Nothing, which refers to none
    Missing = 10,  ///< an argument that was left out between two commas
    Boolean = 11,
    Byte = 17,
    Array = 8204,
};

/// A Currency is a whole number of these parts of a unit.
constexpr std::int64_t kCurrencyScale = 10000;

/// The one data type of the language, the variant. Copies are cheap: strings and arrays are shared, and an
/// array is copied when a holder changes it. The factories raise "Overflow" for what their type cannot hold.
class Value
{
public:
    Value() = default;

    static Value Null() { return {Type::Null, Data()}; }
    static Value Nothing() { return {Type::Object, std::shared_ptr<void>()}; }
    static Value Of(std::shared_ptr<Object> object)
    {
        return {Type::Object, std::shared_ptr<void>(std::move(object))};
    }
    static Value Missing() { return {Type::Missing, Data()}; }
    static Value Boolean(bool value) { return {Type::Boolean, std::int64_t{value ? -1 : 0}}; }
    static Value Byte(std::int64_t value);
    static Value Integer(std::int64_t value);
    static Value Long(std::int64_t value);
    /// In the first of Byte, Integer, Long and Double, from `narrowest` on, that holds the value.
    static Value Whole(std::int64_t value, Type narrowest = Type::Integer);
    static Value Single(double value);
    static Value Double(double value);
    static Value Currency(std::int64_t scaled) { return {Type::Currency, scaled}; }
    /// From days since 30 December 1899; the fraction is the time of day.
    static Value Date(double serial);
    static Value String(QString text);
    static Value Array(ArrayData array);

    Type GetType() const { return m_type; }
    bool Is(Type type) const { return m_type == type; }
    bool IsNothing() const { return m_type == Type::Object && !GetObject(); }

    /// For Empty, Boolean, Byte, Integer and Long; the scaled amount for Currency.
    std::int64_t GetWhole() const { return std::get<std::int64_t>(m_data); }
    /// For Single, Double and Date.
    double GetReal() const { return std::get<double>(m_data); }
    /// For String.
    const QString& GetText() const;
    /// For Object; null for Nothing.
    Object* GetObject() const { return static_cast<Object*>(std::get<std::shared_ptr<void>>(m_data).get()); }
    std::shared_ptr<Object> ShareObject() const
    {
        return std::static_pointer_cast<Object>(std::get<std::shared_ptr<void>>(m_data));
    }
    /// These two raise "Type mismatch" when the value is no array.
    const ArrayData& GetArray() const;
    ArrayData& EditArray();
    bool IsSoleHolderOfArray() const;

private:
    struct Text;
    /// A string's Text, an ArrayData or an Object, as the type tells. Three alternatives keep the copies and
    /// moves of a variant inline, which the interpreter's innermost steps are made of.
    using Data = std::variant<std::int64_t, double, std::shared_ptr<void>>;

    Value(Type type, Data data)
        : m_type(type)
        , m_data(std::move(data))
    {}

    Type m_type = Type::Empty;
    Data m_data;
};

/// Whether the type counts in whole units: Empty, Boolean, Byte, Integer or Long.
constexpr bool IsWhole(Type type)
{
    return type == Type::Integer || type == Type::Long || type == Type::Empty || type == Type::Boolean ||
           type == Type::Byte;
}

}  // namespace vexo::script
