#include "examples/plant/screen_sketch.h"

#include "core/diagram/fill.h"
#include "core/elements/pipes/flows.h"
#include "core/elements/pipes/pipes.h"
#include "core/elements/shapes/closed_shapes.h"
#include "core/elements/switches/button.h"
#include "core/elements/texts/data_box.h"
#include "core/elements/texts/text.h"

namespace vexo {
namespace {

constexpr int kCardBandHeight = 24;

void Route(CDiagramEntity& element, std::initializer_list<QPoint> points, int width, Color color)
{
    for (const QPoint point : points)
        element.AddPoint(point);
    element.SetEndPoint({});
    element.SetLogFontWidth(width);
    element.SetLineColor(color);
}

}  // namespace

void ScreenSketch::Box(const Rect& rect, Color color, Color outline)
{
    auto& box = Add<CDrawRect>(rect);
    box.SetFillMode(kFillSolid);
    box.SetColor(kInk, color, color, outline);
}

void ScreenSketch::Card(const Rect& rect, const QString& heading)
{
    const Rect band{rect.left, rect.top, rect.right, rect.top + kCardBandHeight};
    Box(rect, kWhite, kHairline);
    Box(band, Rgb(246, 248, 251), kHairline);
    Label(band, heading, kInk).SetLogFont(Font(14, kBoldWeight));
}

CDiagramEntity& ScreenSketch::Label(const Rect& rect, const QString& text, Color color)
{
    auto& label = Add<CDrawText>(rect, text);
    label.SetUseVariableValue(false);
    label.SetShowFrame(false);
    label.SetForeColor(color);
    return label;
}

CDiagramEntity& ScreenSketch::Readout(const Rect& rect, const QString& variable)
{
    Box(rect, kInk, kInk);
    auto& readout = Add<CDrawDatabox>(rect.Deflated(4, 4), variable);
    readout.SetDataFormat(0);
    readout.SetColor(Rgb(125, 226, 255), kInk, kInk, kInk);
    return readout;
}

void ScreenSketch::LinkButton(const Rect& rect, const QString& screen)
{
    auto& button = Add<CDrawButton>(rect, screen);
    button.SetUseVariableValue(false);
    button.SetBackColor(Rgb(62, 92, 128));

    CAction link;
    link.SetActionType(ActionType::ViewLink);
    link.SetActionVariant(screen);
    button.SetAction(ActionSlot::Release, link);
    button.SetActionEnable(ActionSlot::Release, true);
}

void ScreenSketch::Pipe(std::initializer_list<QPoint> route, const QString& formula)
{
    Route(Add<CDrawFreePipe>(), route, 22, kSteel);
    auto& flow = Add<CDrawFlow>();
    Route(flow, route, 6, kWater);
    flow.SetForwordLogic(formula);
}

}  // namespace vexo
