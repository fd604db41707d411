#include "core/elements/curves/curve.h"

#include "core/diagram/element_kinds.h"
#include "core/platform/clock.h"
#include "core/platform/painter.h"

namespace vexo {

namespace {

constexpr int kSecondsShown = 60;
constexpr int kHistoryPoints = 288;
constexpr int kHoursPerDay = 24;

}  // namespace

CDrawCurve::CDrawCurve()
{
    m_wholeHigh = 0;
    ResetSamples(kSecondsShown);
}

void CDrawCurve::Serialize(Archive& archive)
{
    SerializePens(archive);
    if (!m_flags.Announces(kHasLegendFlag))
        SetRange(static_cast<float>(m_wholeLow), static_cast<float>(m_wholeHigh));
    SerializeOptions(archive);
}

void CDrawCurve::Draw(Painter& painter, const Rect& rect)
{
    DrawPlot(painter, rect,
             {.colors = m_currentColors,
              .edgeInset = 1,
              .legend = GetShowFlag(),
              .timeDivisions = kSecondsShown,
              .dated = IsDated()});
}

bool CDrawCurve::UpdateVariableValues(std::span<const double> values)
{
    if (!GetRuning())
        return false;
    const qint64 second = GetLocalDateTime().toSecsSinceEpoch();
    if (std::exchange(*m_sampledSecond, second) == second)
        return false;
    TakeSamples(values);
    return true;
}

void CDrawCurve::DrawXCoord(Painter& painter, const Rect& plot, const Rect& rect) const
{
    const int labels = UnzoomedWidth(rect) <= 420 ? 3 : 6;
    DrawClockLabels(painter, plot, labels, kSecondsShown / labels);
}

CDrawHisCurve::CDrawHisCurve()
{
    ResetSamples(kHistoryPoints);
}

void CDrawHisCurve::Serialize(Archive& archive)
{
    CDrawCurve::Serialize(archive);
    archive.Transfer(m_historyFlags);
}

void CDrawHisCurve::DrawXCoord(Painter& painter, const Rect& plot, const Rect& rect) const
{
    const int labels = UnzoomedWidth(rect) <= 480 ? 12 : 24;
    // A narrow plot writes only every so many hours, ending at the last, rather than pile them.
    const int64_t room = int64_t{painter.GetTextExtent(QStringLiteral("24")).width()} + AtZoom(4);
    const int stride = static_cast<int>(
        std::clamp<int64_t>((room * labels + plot.Width() - 1) / std::max(1, plot.Width()), 1, labels));
    for (int label = labels; label >= 1; label -= stride) {
        painter.TextOut(plot.left + label * plot.Width() / labels + AtZoom(5), plot.bottom + AtZoom(5),
                        QString::number(label * kHoursPerDay / labels));
    }
    // In a line of its own above the legend, where it hides no part of the plot.
    painter.TextOut(plot.right, rect.top + AtZoom(2), "Date:" + m_day->toString(Qt::ISODate));
}

const KindRegistration kRegistration{KindRow<CDrawCurve>(), KindRow<CDrawHisCurve>()};

}  // namespace vexo
