#include "core/elements/curves/wide_curve.h"

#include "core/diagram/element_kinds.h"
#include "core/platform/clock.h"

namespace vexo {

namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int64_t kPointsWithoutHours = 3600;
/// Twelve hours of seconds. Beyond it the period grows instead.
constexpr int64_t kMostPoints = 43'200;

int64_t SecondsOf(int unit)
{
    if (unit == CDrawWidthTimeCurve::kHours)
        return kSecondsPerHour;
    return unit == CDrawWidthTimeCurve::kMinutes ? 60 : 1;
}

}  // namespace

template <class Field>
void CDrawWidthTimeCurve::ChangeTiming(Field& field, int value)
{
    const auto wanted = static_cast<Field>(value);
    if (std::exchange(field, wanted) != wanted)
        CalcDataParams();
}

void CDrawWidthTimeCurve::SetHourNum(int hours)
{
    ChangeTiming(m_hours, hours);
}

void CDrawWidthTimeCurve::SetOffsetTime(int count)
{
    ChangeTiming(m_periodCount, count);
}

void CDrawWidthTimeCurve::SetTimeUnit(int unit)
{
    ChangeTiming(m_periodUnit, unit);
}

void CDrawWidthTimeCurve::Serialize(Archive& archive)
{
    SerializePens(archive);
    archive.Transfer(m_hours, m_periodCount, m_periodUnit);
    SerializeOptions(archive);
    if (archive.IsLoading())
        CalcDataParams();
}

void CDrawWidthTimeCurve::CalcDataParams()
{
    const int64_t span = int64_t{m_hours} * kSecondsPerHour;
    const int64_t shortest = std::max<int64_t>(1, (span + kMostPoints - 1) / kMostPoints);
    const int64_t period = std::max(shortest, m_periodCount * SecondsOf(m_periodUnit));
    const int64_t points =
        span > 0 ? std::max<int64_t>(2, (span + period - 1) / period) : kPointsWithoutHours;

    ResetSamples(static_cast<int>(points));
    m_periodMs = period * 1000;
    m_periodStartMs = GetMonotonicMs();
}

bool CDrawWidthTimeCurve::UpdateVariableValues(std::span<const double> values)
{
    const int64_t periods = (GetMonotonicMs() - m_periodStartMs) / m_periodMs;
    if (periods <= 0)
        return false;
    // Counting on from the end of the period, not from now, keeps late refreshes from adding up.
    m_periodStartMs += periods * m_periodMs;
    TakeSamples(values);
    return true;
}

void CDrawWidthTimeCurve::Draw(Painter& painter, const Rect& rect)
{
    DrawPlot(painter, rect,
             {.colors = m_designColors, .previewsUnusedPens = true, .timeDivisions = GetPointCount()});
}

void CDrawWidthTimeCurve::DrawXCoord(Painter& painter, const Rect& plot, const Rect&) const
{
    DrawClockLabels(painter, plot, m_hours, kSecondsPerHour);
}

const KindRegistration kRegistration{KindRow<CDrawWidthTimeCurve>()};

}  // namespace vexo
