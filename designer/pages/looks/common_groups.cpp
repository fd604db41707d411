#include "designer/pages/looks/common_groups.h"

#include "core/diagram/fill.h"

namespace vexo {

Options Directions()
{
    return Numbered({"Right", "Left", "Up", "Down"});
}

Options FillDirections()
{
    return {{"Auto", 0}, {"Horizontal", 2}, {"Vertical", 1}};
}

Options NumberFormats()
{
    return Numbered({"#####", "####.#", "###.##", "##.###"});
}

Options Numbered(const QStringList& labels)
{
    Options options;
    for (const QString& label : labels)
        options.push_back({label, static_cast<int>(options.size())});
    return options;
}

bool UsesBackColor(int fillMode)
{
    return fillMode > kFillHollow;
}

bool UsesFillColor(int fillMode)
{
    return fillMode > kFillLastHatch;
}

bool ShowsBackColor(const CDiagramEntity& element)
{
    return UsesBackColor(element.GetFillMode());
}

bool ShowsFillColor(const CDiagramEntity& element)
{
    return UsesFillColor(element.GetFillMode());
}

bool Always(const CDiagramEntity& /*element*/)
{
    return true;
}

bool Never(const CDiagramEntity& /*element*/)
{
    return false;
}

void SetRangeLow(CDiagramEntity& element, float low)
{
    element.SetRange(low, element.GetRangeHigh());
}

void SetRangeHigh(CDiagramEntity& element, float high)
{
    element.SetRange(element.GetRangeLow(), high);
}

void ShowSampleText(CDiagramEntity& preview)
{
    // An element that shows a caption or a variable is previewed with it, as it will look on the screen.
    if (preview.GetVariable().isEmpty())
        preview.SetVariable("Connect");
}

void AddFillFields(ElementPage page, const FormPage::Condition& isOpaque)
{
    page.BackColor("Background").EnabledIf(isOpaque).EnabledIf(ShowsBackColor);
    page.FillType().EnabledIf(isOpaque);
    page.FillColor("Fill color").EnabledIf(isOpaque).EnabledIf(ShowsFillColor);
}

void AddLineFields(ElementPage page, const FormPage::Condition& isDrawn)
{
    page.LineColor("Color").EnabledIf(isDrawn);
    page.LineStyle().EnabledIf(isDrawn);
    page.LineWidth().EnabledIf(isDrawn);
}

void AddRangeGroup(ElementPage page, const QString& title)
{
    page.Group(title)
        .Number("Max", &CDiagramEntity::GetRangeHigh, SetRangeHigh)
        .Number("Min", &CDiagramEntity::GetRangeLow, SetRangeLow);
}

}  // namespace vexo
