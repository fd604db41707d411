#include "designer/pages/looks/shape_pages.h"

#include "core/diagram/fill.h"
#include "core/dialogelements/trapezoids.h"
#include "core/elements/shapes/closed_shapes.h"
#include "core/elements/shapes/lines.h"
#include "core/elements/shapes/sectors.h"
#include "core/elements/shapes/tapered_shapes.h"
#include "designer/pages/looks/common_groups.h"

#include <climits>

namespace vexo {
namespace {

/// How many fill modes a shape has that cannot be shaded.
constexpr int kPlainFillModes = kFillLastHatch + 1;

bool IsFramed(const CDiagramEntity& shape)
{
    return shape.IsShowFrame() || ShowsBackColor(shape);
}

void SetFillAndFrame(CDiagramEntity& shape, int mode)
{
    shape.SetFillMode(mode);
    shape.SetShowFrame(IsFramed(shape));
}

void AddAngleGroup(PageBuilder<AngledShape> page)
{
    page.Group("Angle")
        .Number("Start angle", &AngledShape::GetStartAngle, &AngledShape::SetStartAngle)
        .Number("Sweep angle", &AngledShape::GetSweepAngle, &AngledShape::SetSweepAngle);
}

}  // namespace

void CPropertyExtRectColor::Describe(PageBuilder<CDiagramEntity>& page)
{
    const int modes = Is<CDrawRoundRect>(page.Element()) ? kPlainFillModes : kFillModes;
    const auto fillMode = page.Bind<int>(&CDiagramEntity::GetFillMode, SetFillAndFrame);
    page.Preview(ShowSampleText);
    page.Group("Color").ForeColor("Foreground");
    page.BackColor("Background").EnabledIf(ShowsBackColor);
    page.Add("Fill type:", MakeFillModeField(fillMode, modes));
    page.FillColor("Fill color").EnabledIf(ShowsFillColor);
    page.Group("Font").Font();

    page.NextColumn().Group("Frame line");
    page.Check("Enable", IsFramed, &CDiagramEntity::SetShowFrame)
        .EnabledIf(Is<CDrawRect>)
        .EnabledIf(std::not_fn(ShowsBackColor))
        .OnOk([](CDiagramEntity& shape) { shape.SetShowFrame(IsFramed(shape)); });
    AddLineFields(page, IsFramed);
}

void CPropertyExtCylinderColor::Describe(PageBuilder<CDrawCylinder>& page)
{
    page.Preview(ShowSampleText);
    page.Group("Color").ForeColor("Text").BackColor("Big").FillColor("Small");
    page.Group("Font").Font();
    page.Group("Shape")
        .Number("Internal ellipse share:", &CDrawCylinder::GetRadiusRate, &CDrawCylinder::SetRadiusRate)
        .Note("A share of 0 or less, or of 1 or more, shows no small ellipse.");
}

void CPropertyExtPieColor::Describe(PageBuilder<CDrawPie>& page)
{
    const auto fillMode = page.Bind<int>(&CDrawPie::GetFillMode, &CDrawPie::SetFillMode);
    page.Preview();
    page.Group("Color").BackColor("Background").EnabledIf(ShowsBackColor);
    page.Add("Fill type:", MakeFillModeField(fillMode, kPlainFillModes));
    AddAngleGroup(page);
    AddLineFields(page.NextColumn().Group("Frame line"));
}

void CPropertyExtGroupBoxColor::Describe(PageBuilder<CDiagramEntity>& page)
{
    page.Preview(ShowSampleText);
    page.Group("Color").ForeColor("Text");
    page.Group("Font").Font();
    AddLineFields(page.NextColumn().Group("Frame line"));
}

void CPropertyExtLineColor::Describe(PageBuilder<CDiagramEntity>& page)
{
    page.Preview();
    AddLineFields(page.Group("Line"));
    if (auto line = page.For<CDrawLineEx>())
        line->Check("Arrow", &CDrawLineEx::GetArrow, &CDrawLineEx::SetArrow);
    if (auto arc = page.For<CDrawArc>())
        AddAngleGroup(*arc);
}

void CPropertyExtGridColor::Describe(PageBuilder<CDrawGrid>& page)
{
    page.Preview();
    AddLineFields(page.Group("Line"));
    page.Group("Cells")
        .Integer("Row count", INT_MIN, INT_MAX, &CDrawGrid::GetRows, &CDrawGrid::SetRows)
        .Integer("Col count", INT_MIN, INT_MAX, &CDrawGrid::GetColumns, &CDrawGrid::SetColumns);
}

void CPropertyExtTrapeziaColor::Describe(PageBuilder<CDiagramEntity>& page)
{
    page.Preview();
    page.Group("Color").BackColor("Background").EnabledIf(ShowsBackColor).FillType();
    if (auto hopper = page.For<CDrawTrapezia>())
        hopper->RadioGroup("Direct", Directions(), &CDrawTrapezia::GetDirect, &CDrawTrapezia::SetDirect);
    if (auto arrow = page.For<CDrawArrow>())
        arrow->RadioGroup("Direct", Directions(), &CDrawArrow::GetDirect, &CDrawArrow::SetDirect);
    AddLineFields(page.NextColumn().Group("Frame line"));
}

void CPropertyExtTrapezoidColor::Describe(PageBuilder<OutlinedShape>& page)
{
    using Standard = CDiagramTrapezoidStandard;
    page.Preview();
    page.Group("Color").ForeColor("Start").BackColor("Middle").FillColor("End");
    page.Group("Frame").Check("Display", &OutlinedShape::IsShowFrame, &OutlinedShape::SetShowFrame);
    page.LineColor("Line").EnabledIf(&OutlinedShape::IsShowFrame);
    page.LineWidth().EnabledIf(&OutlinedShape::IsShowFrame);

    page.NextColumn().Group("Shape");
    if (auto cut = page.For<CDiagramTrapezoid>()) {
        const Options corners = Numbered({"Right-Up", "Right-Down", "Left-Up", "Left-Down", "Up-Right",
                                          "Up-Left", "Down-Right", "Down-Left"});
        cut->Choice("Direct", corners, &OutlinedShape::GetDirect, &OutlinedShape::SetDirect)
            .Number("Rate 1", &CDiagramTrapezoid::GetRate1, &CDiagramTrapezoid::SetRate1)
            .Number("Rate 2", &CDiagramTrapezoid::GetRate2, &CDiagramTrapezoid::SetRate2);
    } else if (auto standard = page.For<Standard>()) {
        standard->Choice("Direct", Directions(), &OutlinedShape::GetDirect, &OutlinedShape::SetDirect)
            .Number("Rate 1", &Standard::GetRate1, &Standard::SetRate1);
    }
}

}  // namespace vexo
