#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace vexo {

constexpr uint8_t kFlagAnnounced = 'U';
/// What most records fill the unused bytes of their flag block with.
constexpr uint8_t kFlagFill = 0xAA;

/// The bytes in front of a record that announce its optional fields. Unknown bytes pass through unchanged.
template <size_t N>
class FlagBlock
{
public:
    constexpr explicit FlagBlock(uint8_t fill, std::initializer_list<size_t> announced = {})
    {
        m_bytes.fill(fill);
        Announce(announced);
    }

    constexpr bool Announces(size_t index) const { return m_bytes.at(index) == kFlagAnnounced; }
    constexpr void Announce(std::initializer_list<size_t> indexes)
    {
        for (const size_t index : indexes)
            m_bytes.at(index) = kFlagAnnounced;
    }

    constexpr uint8_t& operator[](size_t index) { return m_bytes.at(index); }
    constexpr uint8_t operator[](size_t index) const { return m_bytes.at(index); }

    friend bool operator==(const FlagBlock&, const FlagBlock&) = default;

private:
    std::array<uint8_t, N> m_bytes{};
};

}  // namespace vexo
