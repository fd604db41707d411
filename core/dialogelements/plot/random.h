#pragma once

#include <array>
#include <cstddef>

namespace vexo {

/// A subtractive generator of repeatable test signals. Not for anything secret.
class RndGen
{
public:
    /// The seed lies between 0 and 1.
    void init_random(float seed);
    /// From 0 up to, but without, 1.
    float randm();

private:
    void advance_random();

    std::array<float, 55> m_table{};
    size_t m_index = 0;
};

}  // namespace vexo
