#include "core/dialogelements/plot/random.h"

namespace vexo {

namespace {

constexpr size_t kLag = 31;
constexpr size_t kSeedingStride = 21;

/// The difference, modulo 1. Rounding can turn a tiny negative one into exactly 1.
float Subtract(float a, float b)
{
    const float difference = a < b ? a - b + 1 : a - b;
    return difference < 1 ? difference : 0;
}

}  // namespace

void RndGen::init_random(float seed)
{
    m_table = {};
    m_table.back() = seed;
    float previous = seed;
    float next = 1e-9F;
    for (size_t i = 1; i < m_table.size() - 1; ++i) {
        float& entry = m_table[i * kSeedingStride % m_table.size()];
        entry = next;
        next = Subtract(previous, next);
        previous = entry;
    }
    for (int round = 0; round < 3; ++round)
        advance_random();
    m_index = 0;
}

void RndGen::advance_random()
{
    for (size_t i = 0; i < m_table.size(); ++i)
        m_table[i] = Subtract(m_table[i], m_table[(i + kLag) % m_table.size()]);
}

float RndGen::randm()
{
    if (++m_index == m_table.size()) {
        m_index = 1;
        advance_random();
    }
    return m_table[m_index];
}

}  // namespace vexo
