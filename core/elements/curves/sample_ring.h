#pragma once

#include <cstddef>
#include <vector>

namespace vexo {

/// The last so many samples of one variable. Those not yet taken are 0.
class SampleRing
{
public:
    SampleRing() = default;
    explicit SampleRing(size_t size)
        : m_samples(size)
    {}

    size_t Size() const { return m_samples.size(); }
    /// Index 0 is the oldest.
    double operator[](size_t index) const { return m_samples[(m_oldest + index) % Size()]; }

    /// Takes the place of the oldest sample.
    void Push(double sample)
    {
        if (m_samples.empty())
            return;
        m_samples[m_oldest] = sample;
        m_oldest = (m_oldest + 1) % Size();
    }

private:
    std::vector<double> m_samples;
    size_t m_oldest = 0;
};

}  // namespace vexo
