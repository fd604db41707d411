#include "script/library/library.h"
#include "script/values/array_data.h"
#include "script/values/conversion.h"

namespace vexo::script {

namespace {

Value ListOf(std::vector<Value> elements)
{
    return Value::Array(ArrayData::FromList(std::move(elements)));
}

const std::vector<Value>& ElementsOfList(const Value& value)
{
    if (value.Is(Type::Null))
        Raise(Fault::InvalidUseOfNull);
    if (value.GetArray().GetUpperBounds().size() > 1)
        Raise(Fault::TypeMismatch);
    return value.GetArray().GetElements();
}

/// A Null among the elements is a type mismatch, where a Null list is an invalid use of Null.
QString TextOfElement(const Value& element)
{
    if (element.Is(Type::Null))
        Raise(Fault::TypeMismatch);
    return ToString(element);
}

Value Array(const Call& call)
{
    return ListOf({call.GetArguments().begin(), call.GetArguments().end()});
}

Value UBound(const Call& call)
{
    const Subscripts& bounds = call[0].GetArray().GetUpperBounds();
    const int dimension = call.Whole(1, 1);
    if (dimension < 1 || dimension > std::ssize(bounds))
        Raise(Fault::SubscriptOutOfRange);
    return Value::Long(bounds[dimension - 1]);
}

Value LBound(const Call& call)
{
    UBound(call);  // for its checks
    return Value::Long(0);
}

/// Split(text[, delimiter[, count[, compare]]])
Value Split(const Call& call)
{
    const QString text = call.Text(0);
    const QString delimiter = call.Text(1, " ");
    const int count = Require(call.Whole(2, -1), -1);
    const Qt::CaseSensitivity comparison = call.Comparison(3);
    if (text.isEmpty() || count == 0)
        return ListOf({});

    std::vector<Value> pieces;
    QStringView rest = text;
    while (!delimiter.isEmpty() && std::ssize(pieces) + 1 != count) {
        const qsizetype found = rest.indexOf(delimiter, 0, comparison);
        if (found < 0)
            break;
        if (std::ssize(pieces) >= kMaxArrayElements)
            Raise(Fault::OutOfMemory);
        pieces.push_back(Value::String(rest.first(found).toString()));
        rest = rest.sliced(found + delimiter.size());
    }
    pieces.push_back(Value::String(rest.toString()));
    return ListOf(std::move(pieces));
}

Value Join(const Call& call)
{
    const QString delimiter = call.Text(1, " ");
    QString text;
    for (const Value& element : ElementsOfList(call[0])) {
        CheckStringLength(text.size());
        text.append(TextOfElement(element)).append(delimiter);
    }
    text.chop(delimiter.size());
    return Value::String(text);
}

/// Filter(list, wanted[, include[, compare]])
Value Filter(const Call& call)
{
    const QString wanted = call.Text(1);
    const bool include = !call.Has(2) || ToBoolean(call[2]);
    std::vector<Value> kept;
    for (const Value& element : ElementsOfList(call[0])) {
        const QString text = TextOfElement(element);
        if (text.contains(wanted, call.Comparison(3)) == include)
            kept.push_back(Value::String(text));
    }
    return ListOf(std::move(kept));
}

}  // namespace

std::vector<Builtin> ArrayFunctions()
{
    return {
        {"Array", 0, kAnyNumber, Array, 0, Usage::KeepsObjects},
        {"Filter", 2, 4, Filter},
        {"Join", 1, 2, Join},
        {"LBound", 1, 2, LBound},
        {"Split", 1, 4, Split},
        {"UBound", 1, 2, UBound},
    };
}

}  // namespace vexo::script
