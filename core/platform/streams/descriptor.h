#pragma once

#include <cstdint>
#include <utility>

namespace vexo {

/// Owns one file descriptor of the operating system.
class Descriptor
{
public:
    Descriptor() = default;
    explicit Descriptor(int number)
        : m_number(number)
        , m_opening(number >= 0 ? NextOpening() : 0)
    {}
    Descriptor(Descriptor&& other) noexcept
        : m_number(std::exchange(other.m_number, -1))
        , m_opening(std::exchange(other.m_opening, 0))
    {}
    Descriptor& operator=(Descriptor other) noexcept
    {
        std::swap(m_number, other.m_number);
        std::swap(m_opening, other.m_opening);
        return *this;
    }
    ~Descriptor();

    bool IsOpen() const { return m_number >= 0; }
    int Number() const { return m_number; }
    /// Tells this descriptor from one that had its number before: the system gives a closed number again.
    /// Different for every open descriptor of the process, 0 for none.
    std::uint64_t Opening() const { return m_opening; }

private:
    static std::uint64_t NextOpening();

    int m_number = -1;
    std::uint64_t m_opening = 0;
};

}  // namespace vexo
