#include "script/values/array_data.h"

#include "script/error.h"

#include <algorithm>

namespace vexo::script {

namespace {

std::int64_t CountElements(const Subscripts& upperBounds)
{
    if (upperBounds.size() > kMaxArrayDimensions)
        Raise(Fault::SubscriptOutOfRange);
    std::int64_t count = 1;
    for (const std::int64_t bound : upperBounds) {
        if (bound < -1)
            Raise(Fault::SubscriptOutOfRange);
        count *= bound + 1;
        if (count > kMaxArrayElements)
            Raise(Fault::OutOfMemory);
    }
    return count;
}

void MoveArraysOut(std::vector<Value>& elements, std::vector<Value>& arrays)
{
    for (Value& element : elements) {
        if (element.Is(Type::Array))
            arrays.push_back(std::move(element));
    }
    elements.clear();
}

}  // namespace

ArrayData::~ArrayData()
{
    // A script can nest arrays without end, so freeing them by recursion could overflow the stack.
    std::vector<Value> pending;
    MoveArraysOut(m_elements, pending);
    while (!pending.empty()) {
        Value nested = std::move(pending.back());
        pending.pop_back();
        if (nested.IsSoleHolderOfArray())
            MoveArraysOut(nested.EditArray().m_elements, pending);
    }
}

ArrayData ArrayData::WithBounds(const Subscripts& upperBounds)
{
    ArrayData array;
    if (!upperBounds.empty())
        array.Resize(upperBounds);
    return array;
}

ArrayData ArrayData::FromList(std::vector<Value> elements)
{
    ArrayData array = WithBounds({static_cast<int>(elements.size()) - 1});
    std::ranges::move(elements, array.m_elements.begin());
    return array;
}

void ArrayData::Resize(const Subscripts& upperBounds)
{
    if (!m_upperBounds.empty()) {
        const bool onlyLastDiffers =
            upperBounds.size() == m_upperBounds.size() &&
            std::equal(m_upperBounds.begin(), m_upperBounds.end() - 1, upperBounds.begin());
        if (!onlyLastDiffers)
            Raise(Fault::SubscriptOutOfRange);
    }
    const std::int64_t count = CountElements(upperBounds);
    m_share.Resize(HeapBytes(kSharedCountBytes + std::int64_t{sizeof(ArrayData)}) +
                   HeapBytes(count * std::int64_t{sizeof(Value)}) +
                   HeapBytes(std::ssize(upperBounds) * std::int64_t{sizeof(int)}) + kUnlistedBytes);
    m_elements.resize(static_cast<std::size_t>(count));
    if (m_elements.size() < m_elements.capacity() / 2)
        m_elements.shrink_to_fit();
    m_upperBounds = upperBounds;
}

std::size_t ArrayData::OffsetOf(const Subscripts& subscripts) const
{
    if (subscripts.empty() || subscripts.size() != m_upperBounds.size())
        Raise(Fault::SubscriptOutOfRange);
    std::size_t offset = 0;
    for (std::size_t i = subscripts.size(); i-- > 0;) {
        if (subscripts[i] < 0 || subscripts[i] > m_upperBounds[i])
            Raise(Fault::SubscriptOutOfRange);
        offset = offset * (static_cast<std::size_t>(m_upperBounds[i]) + 1) + subscripts[i];
    }
    return offset;
}

}  // namespace vexo::script
