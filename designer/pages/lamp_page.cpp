#include "designer/pages/lamp_page.h"

#include "core/elements/equipment/knife_switch.h"
#include "core/elements/shapes/lamps.h"

namespace vexo {
namespace {

void DescribeLamp(PageBuilder<CDraw3dCircle>& page)
{
    using Circle = CDraw3dCircle;
    page.Group("Internal line").Check("Enable", &Circle::GetShowInternal, &Circle::SetShowInternal);
    page.LineColor("Color").EnabledIf(&Circle::GetShowInternal);
    page.LineStyle().EnabledIf(&Circle::GetShowInternal);
    page.LineWidth().EnabledIf(&Circle::GetShowInternal);

    page.Group("Frame").Check("Enable", &Circle::IsShowFrame, &Circle::SetShowFrame);
    page.FillColor("Color").EnabledIf(&Circle::IsShowFrame);
    page.LineWidth("Width:", &Circle::GetFrameWidth, &Circle::SetFrameWidth).EnabledIf(&Circle::IsShowFrame);
}

}  // namespace

void CPropertyExt3DCircleColor::Describe(PageBuilder<CDiagramEntity>& page)
{
    page.Preview();
    page.Group("Color").ForeColor("ON").BackColor("OFF");
    if (auto lamp = page.For<CDraw3dCircle>())
        DescribeLamp(*lamp);
    if (auto knife = page.For<CDrawSwitch>()) {
        const Options directions{{"Right", 0}, {"Left", 1}, {"Up", 2}, {"Down", 3}};
        knife->RadioGroup("Direct", directions, &CDrawSwitch::GetDirect, &CDrawSwitch::SetDirect);
    }
}

}  // namespace vexo
