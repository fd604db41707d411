#include "core/dialogelements/meters.h"

#include "core/diagram/element_kinds.h"
#include "core/platform/std_grfx.h"

#include <QPainterPath>
#include <QtMath>

namespace vexo {

namespace {

constexpr int kLowEndDegrees = 120;
constexpr int kMiddleDegrees = 90;
constexpr int kHighEndDegrees = 60;
constexpr int kStepDegrees = 5;
constexpr size_t kArcPoints = (kLowEndDegrees - kHighEndDegrees) / kStepDegrees + 1;

/// The outer arc from right to left, then the inner arc back.
using Outline = std::array<QPoint, 2 * kArcPoints>;

void DrawBevel(Painter& painter, Outline points)
{
    for (size_t i = 0; i < points.size(); ++i)
        points[i].ry() += i < kArcPoints ? -1 : 1;
    ++points.front().rx();
    ++points.back().rx();
    --points[kArcPoints].rx();

    painter.SetPen(CStdGrfx::shadowPen());
    painter.Polyline(std::span(points).first(kArcPoints + 1));
    painter.SetPen(CStdGrfx::highlightPen());
    painter.Polyline(std::span(points).subspan(kArcPoints));
    painter.Line(points.back(), points.front());
}

}  // namespace

MeterElement::MeterElement()
{
    m_variable.rangeHigh = 50;
    SetAllowActionType(AllowedActions::None);
}

void MeterElement::SerializeSettings(Archive& archive)
{
    archive.Transfer(m_scaleDecimals, m_valueDecimals, m_caption, m_units, m_needleColor, m_systemColors);
}

void MeterElement::SetRuning(bool running)
{
    DialogElement::SetRuning(running);
    m_displayText.clear();
}

bool MeterElement::UpdateVariableValue(const QString& name, double value)
{
    DialogElement::UpdateVariableValue(name, value);
    const int decimals = GetShownDecimals();
    m_variable.valueText = decimals > 0 ? FormatFixed(GetCurrentValue(), decimals)
                                        : QString::number(Truncate<int64_t>(GetCurrentValue()));
    m_displayText = m_variable.valueText + u' ' + m_units;
    return true;
}

/// Where the parts of the dial lie in a rectangle.
struct CDiagramMeter::Dial {
    explicit Dial(const Rect& rect)
        : center(rect.Center().x(), rect.bottom - rect.Height() / 16)
        , outer(rect.Height() * 6 / 8)
        , inner(outer / 2)
    {
        for (size_t i = 0; i < kArcPoints; ++i) {
            const double turn = double(i) * kStepDegrees;
            outline[i] = At(kHighEndDegrees + turn, outer);
            outline[kArcPoints + i] = At(kLowEndDegrees - turn, inner);
        }
        const int margin = rect.Width() / 20;
        const int top = rect.bottom + (outline.back().y() + 1 - rect.bottom) * 60 / 100;
        valueBox = {rect.left + margin, top, rect.right - margin, rect.bottom - margin};
    }

    QPoint At(double degrees, double radius) const
    {
        const double angle = qDegreesToRadians(degrees);
        return {ToCoordinate(std::round(center.x() + radius * std::cos(angle))),
                ToCoordinate(std::round(center.y() - radius * std::sin(angle)))};
    }

    QPoint center;
    int outer;
    int inner;
    Outline outline;
    Rect valueBox;
};

CDiagramMeter::CDiagramMeter()
{
    CDiagramEntity::SetColor(classic::kWindow, classic::kButtonShadow, classic::kButtonText, kBlack);
}

void CDiagramMeter::Serialize(Archive& archive)
{
    const bool hasFormat = SerializeAndAnnounce(archive);
    SerializeSettings(archive);
    if (hasFormat)
        archive.Transfer(m_format);
}

double CDiagramMeter::GetCurrentValue() const
{
    return m_format > 0 ? GetValue() / std::pow(10.0, m_format) : GetValue();
}

double CDiagramMeter::GetNeedleAngle() const
{
    const double span = double(GetRangeHigh()) - GetRangeLow();
    const double share = (GetCurrentValue() - GetRangeLow()) / (span == 0 ? 1 : span);
    return share > 0 ? std::lerp(kLowEndDegrees, kHighEndDegrees, std::min(share, 1.0)) : kLowEndDegrees;
}

void CDiagramMeter::Draw(Painter& painter, const Rect& rect)
{
    const Rect box = rect.Normalized();
    painter.SetPen({kBlack});
    painter.SetBrush({m_currentColors.back});
    painter.Rectangle(box);

    const Painter::Scope restore(painter);
    painter.Clip(box);
    const Dial dial(box);
    DrawFace(painter, dial);
    DrawTexts(painter, box, dial);
    DrawNeedle(painter, dial);
}

void CDiagramMeter::DrawFace(Painter& painter, const Dial& dial) const
{
    DrawBevel(painter, dial.outline);
    painter.SetPen({m_designColors.fill});
    painter.SetBrush({m_currentColors.fore});
    painter.Polygon(dial.outline);
    for (const int degrees : {75, kMiddleDegrees, 105})
        painter.Line(dial.At(degrees, dial.outer),
                     dial.At(degrees, dial.outer - (dial.outer - dial.inner) * 0.1));

    const Rect& box = dial.valueBox;
    painter.Draw3dRect({box.left, box.top, box.right + 1, box.bottom + 1}, classic::kButtonShadow,
                       classic::kButtonHighlight);
}

void CDiagramMeter::DrawTexts(Painter& painter, const Rect& rect, const Dial& dial) const
{
    const Rect& box = dial.valueBox;
    painter.SetFont(LOGFONT::Make(u"Arial", std::max(std::abs(box.Height()) * 85 / 100, 1)));
    painter.SetBkMode(BkMode::Transparent);
    painter.SetTextColor(m_designColors.fill);
    const int lift = painter.GetTextExtent("0").height() / 4;
    const auto write = [&](int x, int baseline, Qt::Alignment alignment, const QString& text) {
        painter.SetTextAlign(alignment | Qt::AlignBaseline);
        painter.TextOut(x, baseline - lift, text);
    };

    const int dialTop = dial.At(kMiddleDegrees, dial.outer).y();
    write((dial.At(kLowEndDegrees, dial.outer).x() + rect.left) / 2, dialTop, Qt::AlignLeft,
          FormatFixed(GetRangeLow(), GetScaleDecimals()));
    write((dial.At(kHighEndDegrees, dial.outer).x() + rect.right) / 2, dialTop, Qt::AlignRight,
          FormatFixed(GetRangeHigh(), GetScaleDecimals()));
    write(box.Center().x(), box.top, Qt::AlignHCenter, GetCaption());
    painter.SetTextColor(classic::kButtonText);
    write(box.Center().x(), box.bottom, Qt::AlignHCenter, GetDisplayText());
}

void CDiagramMeter::DrawNeedle(Painter& painter, const Dial& dial) const
{
    QPainterPath band;
    band.addPolygon(QPolygon(QList<QPoint>(dial.outline.begin(), dial.outline.end())));

    const Painter::Scope restore(painter);
    painter.Clip(band);
    painter.SetPen({GetNeedleColor()});
    painter.SetBrush({GetNeedleColor()});
    const QPoint halfFoot(dial.inner / 20, 0);
    painter.Polygon({dial.center + halfFoot, dial.At(GetNeedleAngle(), dial.outer), dial.center - halfFoot});
}

void CDiagramMeter4::Serialize(Archive& archive)
{
    MeterElement::Serialize(archive);
    SerializeSettings(archive);
    archive.Transfer(m_spare);
}

void CDiagramMeter4::Draw(Painter& painter, const Rect& rect)
{
    CStdGrfx::drawframed3dBox(painter, rect);
    painter.SetPen({kBlack, 2});
    const Rect whole{rect.left, rect.top, rect.right + rect.Width(), rect.bottom + rect.Height()};
    for (const int inset : {0, 10}) {
        const Rect ellipse = whole.Deflated(inset, inset);
        if (!ellipse.IsEmpty())
            painter.Arc(ellipse, {rect.right, ellipse.top}, {ellipse.left, rect.bottom});
    }
}

const KindRegistration kRegistration{KindRow<CDiagramMeter>(kWithTextForm),
                                     KindRow<CDiagramMeter4>(kWithTextForm)};

}  // namespace vexo
