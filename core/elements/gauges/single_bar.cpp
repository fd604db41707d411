#include "core/elements/gauges/single_bar.h"

#include "core/diagram/element_kinds.h"
#include "core/elements/direction.h"
#include "core/elements/thin_edge.h"

namespace vexo {

namespace {

/// A direction as it is drawn once a lying bar has been stood up.
struct Arrangement {
    Axes axis;
    bool rulerLeft;
    bool upwards;
};

/// Indexed by `ScalePosition`.
constexpr Arrangement kArrangements[] = {
    {{false}, false, true}, {{false}, false, false}, {{false}, true, true},  {{false}, true, false},
    {{true}, true, false},  {{true}, true, true},    {{true}, false, false}, {{true}, false, true},
};

constexpr int kPlainDivisions = 50;
constexpr int kNumberedDivisions = 40;
constexpr int kLongestTick = 7;
constexpr int kNumberedTickExtra = 4;
constexpr int kNumberGap = 5;
/// The room for half a number above and below an upright panel.
constexpr int kNumberOverhang = 6;
/// How far a long number may stand out from the bar, unzoomed.
constexpr int kNumberReach = 80;

/// Paints one bar. All rectangles are those of the upright form.
class BarPainter
{
public:
    BarPainter(Painter& painter, const CDrawSingleBar& bar)
        : m_painter(painter)
        , m_bar(bar)
        , m_way(kArrangements[bar.GetDirect()])
        , m_number(painter.GetTextExtent("1000.00").expandedTo({1, 1}))
    {
        if (m_way.axis.swapped)
            m_number.transpose();
    }

    void Draw(const Rect& shown) const
    {
        const Rect rect = m_way.axis(shown);
        const Rect panel = GetPanel(rect);
        m_painter.FillSolidRect(m_way.axis(panel), m_bar.GetCurrentColors().back);
        DrawRaisedOuterEdge(m_painter, m_way.axis(panel));

        const int wanted = Truncate(static_cast<float>(rect.right - panel.left) * m_bar.GetScaleRatio());
        const int tick = wanted < 2 ? 0 : std::min(wanted, kLongestTick);
        DrawRuler(GetRuler(panel, tick));
        DrawLevel(GetTrough(panel, tick));
    }

private:
    int Scaled(int pixels) const { return ToCoordinate(pixels * m_bar.GetZoom()); }

    Rect GetPanel(Rect rect) const
    {
        if (!m_bar.IsShowNumber())
            return rect;
        const int room = m_number.width() + (m_way.axis.swapped ? kNumberGap : 0);
        if (m_way.rulerLeft)
            rect.left += room;
        else
            rect.right -= room;
        return rect.Deflated(0, m_way.axis.swapped ? m_number.height() / 2 : kNumberOverhang).Normalized();
    }

    Rect GetRuler(const Rect& panel, int tick) const
    {
        const int top = panel.top + Scaled(4);
        const int bottom = panel.bottom - Scaled(5);
        const int inset = Scaled(3) - (m_bar.IsShowNumber() ? Scaled(2) : 0);
        if (m_way.rulerLeft)
            return {panel.left + inset, top, panel.left + Scaled(3) + tick, bottom};
        return {panel.right - Scaled(3) - tick, top, panel.right - inset, bottom};
    }

    Rect GetTrough(const Rect& panel, int tick) const
    {
        const Rect inner = panel.Deflated(0, Scaled(4));
        if (m_way.rulerLeft)
            return {inner.left + Scaled(3) + tick + Scaled(2), inner.top, inner.right - Scaled(4),
                    inner.bottom};
        return {inner.left + Scaled(2), inner.top, inner.right - Scaled(3) - tick - Scaled(1), inner.bottom};
    }

    void DrawRuler(const Rect& ruler) const
    {
        const int divisions = m_bar.IsShowNumber() ? kNumberedDivisions : kPlainDivisions;
        const int base = m_way.rulerLeft ? ruler.left : ruler.right;
        m_painter.SetPen({m_bar.GetCurrentColors().line});
        m_painter.Line(m_way.axis(base, ruler.top), m_way.axis(base, ruler.bottom));
        for (int tick = 0; tick <= divisions; ++tick) {
            const int y = ruler.top + tick * ruler.Height() / divisions;
            m_painter.Line(m_way.axis(ruler.left, y), m_way.axis(ruler.right, y));
            if (m_bar.IsShowNumber() && IsNumbered(tick, ruler.Height()))
                DrawNumber(base, y, GetTickValue(tick));
        }
    }

    double GetTickValue(int tick) const
    {
        const double low = m_bar.GetRangeLow();
        const int steps = m_way.upwards ? kNumberedDivisions - tick : tick;
        return low + steps * (m_bar.GetRangeHigh() - low) / kNumberedDivisions;
    }

    /// Quarters if there is room, else halves or only the ends, and then also 0.
    bool IsNumbered(int tick, int length) const
    {
        const int room = length / m_number.height() - 1;
        if (room >= 3)
            return tick % (kNumberedDivisions / 4) == 0;
        const bool atZero = GetTickValue(tick) == 0 && m_bar.GetRangeLow() != m_bar.GetRangeHigh();
        return atZero || tick % (room >= 1 ? kNumberedDivisions / 2 : kNumberedDivisions) == 0;
    }

    void DrawNumber(int base, int y, double value) const
    {
        const int outwards = m_way.rulerLeft ? -1 : 1;
        m_painter.Line(m_way.axis(base + outwards * kNumberedTickExtra, y), m_way.axis(base, y));

        const int x = base + outwards * kNumberGap;
        const QString text = value == 0 ? QStringLiteral("0") : FormatG(value);
        if (m_way.axis.swapped) {
            m_painter.SetTextAlign(Qt::AlignHCenter | (m_way.rulerLeft ? Qt::AlignBottom : Qt::AlignTop));
            m_painter.TextOut(y, x, text);
        } else {
            m_painter.SetTextAlign(m_way.rulerLeft ? Qt::AlignRight : Qt::AlignLeft);
            m_painter.TextOut(x, y - m_number.height() / 4, text);
        }
    }

    void DrawLevel(const Rect& outline) const
    {
        const Rect trough = outline.Normalized();
        DrawSunkenOuterEdge(m_painter, m_way.axis(trough));

        const float rate = m_bar.GetRuning() ? m_bar.GetFillRate() : 0.5F;
        Rect level = trough.Deflated(Scaled(3), Scaled(3));
        if (m_way.upwards)
            level.top = Truncate(trough.bottom - double(rate) * trough.Height());
        else
            level.bottom = Truncate(level.top + double(rate) * (trough.bottom - level.top));
        if (!level.IsEmpty())
            m_painter.FillSolidRect(m_way.axis(level), m_bar.GetCurrentColors().fore);
    }

    Painter& m_painter;
    const CDrawSingleBar& m_bar;
    Arrangement m_way;
    QSize m_number;
};

}  // namespace

CDrawSingleBar::CDrawSingleBar()
{
    InitColor(&ElementColors::fore, kRed);
    InitColor(&ElementColors::back, kLightGray);
    InitColor(&ElementColors::line, Rgb(0, 0, 64));
    SetLogFontWidth(2);
}

void CDrawSingleBar::Serialize(Archive& archive)
{
    SerializeHead(archive, {kHasShowNumbers, kHasDirection, kHasScaleRatio});
    if (m_flags.Announces(kHasShowNumbers))
        archive.Transfer(m_showNumbers);
    if (m_flags.Announces(kHasDirection))
        archive.Transfer(m_direction);
    if (m_flags.Announces(kHasScaleRatio)) {
        archive.Transfer(m_scaleRatio, m_vertical);
    } else {
        m_vertical = true;
        m_direction = kLeftUpwards;
    }
}

Rect CDrawSingleBar::GetPaintBounds(double zoom) const
{
    const int reach = Zoomed(kNumberReach, zoom);
    return Instrument::GetPaintBounds(zoom).United(
        GetEdges().AtZoom(zoom).Normalized().Inflated(reach, reach));
}

void CDrawSingleBar::Draw(Painter& painter, const Rect& rect)
{
    if (m_direction < 0 || m_direction >= std::ssize(kArrangements))
        return;
    painter.SetBkMode(BkMode::Transparent);
    painter.SetTextColor(m_currentColors.fill);
    painter.SetFont(GetFont());
    BarPainter(painter, *this).Draw(rect.Normalized());
}

const KindRegistration kRegistration{KindRow<CDrawSingleBar>()};

}  // namespace vexo
