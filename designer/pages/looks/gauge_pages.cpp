#include "designer/pages/looks/gauge_pages.h"

#include "core/dialogelements/level_rod.h"
#include "core/dialogelements/meters.h"
#include "core/elements/gauges/dial.h"
#include "core/elements/gauges/progress.h"
#include "core/elements/gauges/single_bar.h"
#include "core/elements/switches/slider.h"
#include "designer/pages/looks/common_groups.h"

namespace vexo {
namespace {

/// The positions of the ruler that suit the bar's orientation.
Options ScalePositions(const CDiagramEntity& element)
{
    using Bar = CDrawSingleBar;
    if (dynamic_cast<const Bar&>(element).IsVertical()) {
        return {{"Left,From Bottom To Top", Bar::kLeftUpwards},
                {"Left,From Top To Bottom", Bar::kLeftDownwards},
                {"Right,From Bottom To Top", Bar::kRightUpwards},
                {"Right,From Top To Bottom", Bar::kRightDownwards}};
    }
    return {{"Top,From Left To Right", Bar::kTopRightwards},
            {"Top,From Right To Left", Bar::kTopLeftwards},
            {"Bottom,From Left To Right", Bar::kBottomRightwards},
            {"Bottom,From Right To Left", Bar::kBottomLeftwards}};
}

/// The bar's position if it suits the orientation, else the first that does.
int SuitablePosition(const CDrawSingleBar& bar)
{
    const Options positions = ScalePositions(bar);
    const auto isPresent = [&bar](const Option& position) { return position.value == bar.GetDirect(); };
    return std::any_of(positions.begin(), positions.end(), isPresent) ? bar.GetDirect()
                                                                      : positions.front().value;
}

void SetOrientation(CDrawSingleBar& bar, bool vertical)
{
    bar.SetVertical(vertical);
    bar.SetDirect(SuitablePosition(bar));
}

bool IsMovable(const CDrawSlider& slider)
{
    return slider.GetActionEnable(ActionSlot::Press);
}

void SetMovable(CDrawSlider& slider, bool movable)
{
    for (const ActionSlot slot : kActionSlots)
        slider.SetActionEnable(slot, movable);
}

/// Left until OK, as the variable is chosen on a later page than the check box.
void AimActionsAtVariable(CDrawSlider& slider)
{
    slider.InitAction(IsMovable(slider) ? slider.GetVariable() : QString());
}

/// The dial and the meter have the same settings, but no base class for them.
template <class Dial>
void DescribeDial(PageBuilder<Dial>& page)
{
    page.Color("Needle", &Dial::GetNeedleColor, &Dial::SetNeedleColor);
    page.Group("Font").Font();
    AddRangeGroup(page.NextColumn());
    page.Group("Face")
        .Text("Caption", &Dial::GetCaption, &Dial::SetCaption)
        .Text("Unit", &Dial::GetUnits, &Dial::SetUnits)
        .Choice("Format", NumberFormats(), &Dial::GetFormat, &Dial::SetFormat);
}

}  // namespace

void CPropertyExtProgressColor::Describe(PageBuilder<CDrawProgress>& page)
{
    using Bar = CDrawProgress;
    page.Preview();
    page.Group("Color").FillColor("Foreground").BackColor("Background");
    page.Check("Show progress", &Bar::GetShowProgress, &Bar::SetShowProgress);
    page.ForeColor("Text color").EnabledIf(&Bar::GetShowProgress);
    page.Group("Font").Font().EnabledIf(&Bar::GetShowProgress);

    AddRangeGroup(page.NextColumn());
    page.Group("Shape")
        .Choice("Direct", {{"Up", 2}, {"Down", 3}, {"Right", 0}, {"Left", 1}}, &Bar::GetDirect,
                &Bar::SetDirect)
        .Choice("Format", NumberFormats(), &Bar::GetFormat, &Bar::SetFormat)
        .Choice("Progress type", Numbered({"Smooth", "Border"}), &Bar::GetProgressType,
                &Bar::SetProgressType);
}

void CPropertyExtRodColor::Describe(PageBuilder<CDiagramRod>& page)
{
    using Rod = CDiagramRod;
    page.Preview();
    page.Group("Color").ForeColor("Start").FillColor("End").LineColor("Background");
    page.Check("Transparent", &Rod::GetTransparentEnable, &Rod::SetTransparentEnable);
    AddRangeGroup(page);

    page.NextColumn();
    page.RadioGroup("Fill direct", {{"Horizontal", Rod::kHorizontalLines}, {"Vertical", Rod::kVerticalLines}},
                    &Rod::GetFillDirect, &Rod::SetFillDirect);
    page.RadioGroup("Direct", Directions(), &Rod::GetDirect, &Rod::SetDirect);
}

void CPropertyExtSingleBarColor::Describe(PageBuilder<CDrawSingleBar>& page)
{
    using Bar = CDrawSingleBar;
    page.Preview();
    page.Group("Color").ForeColor("Foreground").BackColor("Background").LineColor("Line").FillColor("Text");
    page.Group("Font").Font();

    AddRangeGroup(page.NextColumn());
    page.Check("Display scale datas", &Bar::IsShowNumber, &Bar::SetShowNumber);
    page.RadioGroup("Graphic orientation", {{"Vertical", 1}, {"Horizontal", 0}}, &Bar::IsVertical,
                    SetOrientation);
    const auto position = page.Bind<int>(SuitablePosition, &Bar::SetDirect);
    page.FieldGroup("Scale position", MakeVaryingListField(position, page.Reading(ScalePositions)))
        .OnOk([](Bar& bar) { bar.SetDirect(SuitablePosition(bar)); });
}

void CPropertyExtSliderColor::Describe(PageBuilder<CDrawSlider>& page)
{
    using Slider = CDrawSlider;
    const auto showsValues = &Slider::GetDisplayMaxminvalueEnable;
    page.Preview();
    page.Group("Color").ForeColor("Foreground").LineColor("Line");
    page.Check("Transparent", &Slider::GetTransparentEnable, &Slider::SetTransparentEnable);
    page.BackColor("Background").EnabledIf(std::not_fn(&Slider::GetTransparentEnable));
    page.Check("Display max/min/value", showsValues, &Slider::SetDisplayMaxminvalueEnable);
    page.FillColor("Text").EnabledIf(showsValues);

    AddRangeGroup(page.NextColumn(), "Range and modify value");
    page.Check("Modify value with mouse", IsMovable, SetMovable).OnOk(AimActionsAtVariable);
    page.Group("Font")
        .Font(&Slider::GetLogFont, &Slider::SetLogFont, &Slider::GetFillColor)
        .EnabledIf(showsValues);
}

void CPropertyExtWatchColor::Describe(PageBuilder<CDiagramEntity>& page)
{
    page.Preview();
    page.Group("Color").ForeColor("Foreground");
    if (auto dial = page.For<CDrawWatch>()) {
        AddFillFields(page);
        DescribeDial(*dial);
        dial->Integer("Scale Num.", 3, 30, &CDrawWatch::GetScaleNumber, &CDrawWatch::SetScaleNumber);
    } else if (auto meter = page.For<CDiagramMeter>()) {
        page.BackColor("Background").FillType().EnabledIf(Never).FillColor("Fill color").EnabledIf(Never);
        DescribeDial(*meter);
    }
}

}  // namespace vexo
