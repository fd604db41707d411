#include "designer/pages/general_pages.h"

namespace vexo {
namespace {

constexpr int kTextGraphId = 1001;

bool CanVary(int minimum, int maximum)
{
    return maximum == kNoLimit || minimum < maximum;
}

int WidthOf(const CDiagramEntity& element)
{
    return element.GetRect().Width();
}

int HeightOf(const CDiagramEntity& element)
{
    return element.GetRect().Height();
}

void SetWidth(CDiagramEntity& element, int width)
{
    element.SetRect(element.GetLeft(), element.GetTop(), element.GetLeft() + width, element.GetBottom());
}

void SetHeight(CDiagramEntity& element, int height)
{
    element.SetRect(element.GetLeft(), element.GetTop(), element.GetRight(), element.GetTop() + height);
}

}  // namespace

void CPropertyEntityColor::Describe(PageBuilder<CDiagramEntity>& page)
{
    const auto isText = [](const CDiagramEntity& element) { return element.FromGraphID(kTextGraphId); };
    page.Group("Color").ForeColor("Foreground").BackColor("Background").LineColor("Line");
    page.FillColor("Fill color").EnabledIf(std::not_fn(isText));
    page.FillType().EnabledIf(std::not_fn(isText));
    page.Group("Font").Font();

    page.NextColumn();
    page.Group("Line").LineStyle().LineWidth();
    page.Group("Frame")
        .Check("Display", &CDiagramEntity::IsShowFrame, &CDiagramEntity::SetShowFrame)
        .EnabledIf(isText);
    page.Group("Size")
        .Integer("Width", -kMaxCoordinate, kMaxCoordinate, WidthOf, SetWidth)
        .EnabledIf([](const CDiagramEntity& e) {
            return CanVary(e.GetMinimumSize().width(), e.GetMaximumSize().width());
        })
        .Integer("Height", -kMaxCoordinate, kMaxCoordinate, HeightOf, SetHeight)
        .EnabledIf([](const CDiagramEntity& e) {
            return CanVary(e.GetMinimumSize().height(), e.GetMaximumSize().height());
        });
}

}  // namespace vexo
