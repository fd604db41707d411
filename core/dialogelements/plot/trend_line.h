#pragma once

#include "core/platform/painter.h"

#include <optional>
#include <vector>

namespace vexo {

/// How a trend line looks and what it stands for. The limits and the scale describe; they are not drawn.
struct LineSettings {
    Color color;
    double scaleLow = 0;
    double scaleHigh = 0;
    QString name;
    QString description;
    QString unit;
    double minimum = 0;
    double maximum = 0;
    PenStyle style = PenStyle::Solid;  ///< solid, dashed or dotted
    int width = 0;
};

/// One line of a trend: a ring of values that runs parallel to the plot's ring of time stamps.
class CALine
{
public:
    CALine(const LineSettings& settings, int capacity)
        : m_settings(settings)
        , m_samples(capacity)
    {}

    LineSettings& Settings() { return m_settings; }
    const LineSettings& Settings() const { return m_settings; }
    Pen GetPen() const
    {
        return {m_settings.color, m_settings.width,
                std::clamp(m_settings.style, PenStyle::Solid, PenStyle::Dot)};
    }

    /// Forgets all samples.
    void Reset(int capacity) { *this = CALine(m_settings, capacity); }
    /// The value waits for its time stamp, so that it is never drawn at the time of the sample it replaces.
    void AddValue(double value) { m_pending = value; }
    /// Without a waiting value the slot becomes a gap.
    void Commit(int slot) { m_samples.at(slot) = std::exchange(m_pending, std::nullopt); }
    std::optional<double> GetSample(int slot) const { return m_samples.at(slot); }

private:
    LineSettings m_settings;
    std::vector<std::optional<double>> m_samples;
    std::optional<double> m_pending;
};

}  // namespace vexo
