#include "designer/pages/looks/pipe_pages.h"

#include "core/dialogelements/pipe_shapes.h"
#include "core/elements/gauges/vessels.h"
#include "core/elements/pipes/flows.h"
#include "core/elements/pipes/pipes.h"
#include "designer/pages/looks/common_groups.h"
#include "designer/pages/looks/picture_view.h"

namespace vexo {
namespace {

constexpr QSize kFlowPictureSize{90, 40};
constexpr int kWidestFlow = 1000;

Options FittingDirections()
{
    return {{"Left", 1}, {"Right", 0}, {"Up", 2}, {"Down", 3}};
}

void AddFillDirectionGroup(ElementPage page, const QString& title)
{
    page.RadioGroup(title, FillDirections(), &CDiagramEntity::GetFillDirect, &CDiagramEntity::SetFillDirect);
}

QString PictureOfFlow(const CDiagramEntity& flow)
{
    return dynamic_cast<const CDrawFlatFlow&>(flow).GetBmpFile();
}

}  // namespace

void CPropertyExtPipeColor::Describe(PageBuilder<CDiagramEntity>& page)
{
    page.Preview();
    page.Group("Color").BackColor("Back color").FillColor("Fill color");
    if (auto fitting = page.For<PipeFitting>()) {
        fitting->RadioGroup("Direct", FittingDirections(), &PipeFitting::GetDirect, &PipeFitting::SetDirect);
    } else if (auto tank = page.For<CDrawTank>()) {
        tank->RadioGroup("Fill direct", {{"Horizontal", 0}, {"Vertical", 2}}, &CDrawTank::GetDirect,
                         &CDrawTank::SetDirect);
    } else {
        AddFillDirectionGroup(page, "Fill direct");
    }
}

void CPropertyExtElbowColor::Describe(PageBuilder<CDiagramEntity>& page)
{
    page.Preview();
    page.Group("Color").ForeColor("Start").BackColor("Middle").FillColor("End");
    if (auto elbow = page.For<CDiagramElbow>())
        elbow->RadioGroup("Direct", FittingDirections(), &CDiagramElbow::GetDirect,
                          &CDiagramElbow::SetDirect);
    else
        AddFillDirectionGroup(page, "Direct");
}

void CPropertyExtFlatFlowColor::Describe(PageBuilder<CDrawFlatFlow>& page)
{
    using Flow = CDrawFlatFlow;
    page.Preview();
    page.Group("Background color")
        .Check("Transparent", &Flow::GetTransparentEnable, &Flow::SetTransparentEnable)
        .EnabledIf(Never)
        .BackColor("Color")
        .EnabledIf(std::not_fn(&Flow::GetTransparentEnable));
    page.Group("Flow").ForeColor("Color");
    page.Integer("Width", 0, kWidestFlow, &Flow::GetLogFontWidth, &Flow::SetLogFontWidth);
    if (!page.Element().GetBmpFile().isEmpty())
        page.Add({}, MakePictureView(page.Draft(), kFlowPictureSize, PictureOfFlow));

    page.NextColumn().Group("Frame line").LineColor("Color").LineStyle();
    page.LineWidth("Width:", &Flow::GetFrameLineWidth, &Flow::SetFrameLineWidth);
}

}  // namespace vexo
