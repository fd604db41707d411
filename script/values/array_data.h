#pragma once

#include "script/values/limits.h"
#include "script/values/value.h"

#include <vector>

namespace vexo::script {

/// One index, or one upper bound, for each dimension of an array.
using Subscripts = std::vector<int>;

/// The elements of a script array. Every dimension starts at 0, and the first varies fastest.
class ArrayData
{
public:
    /// A dynamic array that has no dimensions yet, as `Dim a()` makes it.
    ArrayData() = default;
    ArrayData(const ArrayData&) = default;
    ArrayData(ArrayData&&) = default;
    ~ArrayData();

    static ArrayData WithBounds(const Subscripts& upperBounds);
    static ArrayData FromList(std::vector<Value> elements);

    const Subscripts& GetUpperBounds() const { return m_upperBounds; }
    const std::vector<Value>& GetElements() const { return m_elements; }

    const Value& At(const Subscripts& subscripts) const { return m_elements[OffsetOf(subscripts)]; }
    Value& At(const Subscripts& subscripts) { return m_elements[OffsetOf(subscripts)]; }

    /// Keeps the elements, which allows only the last dimension to change.
    void Resize(const Subscripts& upperBounds);

private:
    std::size_t OffsetOf(const Subscripts& subscripts) const;

    MemoryShare m_share;
    Subscripts m_upperBounds;
    std::vector<Value> m_elements;
};

}  // namespace vexo::script
