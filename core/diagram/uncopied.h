#pragma once

#include <utility>

namespace vexo {

/// A member of an element that `Copy` and `Clone` leave alone: a cache, a window, the state of a run.
template <class T>
class Uncopied
{
public:
    Uncopied() = default;
    explicit Uncopied(T value)
        : m_value(std::move(value))
    {}
    Uncopied(const Uncopied&) = delete;
    // Assigning keeps the value, so assigning to itself is harmless.
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
    Uncopied& operator=(const Uncopied&) { return *this; }

    T& operator*() { return m_value; }
    const T& operator*() const { return m_value; }
    T* operator->() { return &m_value; }
    const T* operator->() const { return &m_value; }

private:
    T m_value{};
};

}  // namespace vexo
