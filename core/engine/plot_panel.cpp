#include "core/engine/plot_panel.h"

#include "core/diagram/element_kinds.h"
#include "core/elements/curves/curve.h"
#include "core/model/viewer.h"
#include "core/platform/painter.h"
#include "core/platform/paths.h"

#include <cmath>

namespace vexo {
namespace {

enum GraphId {
    kButtonId = 501,
    kEditId = 505,
    kGroupId = 509,
    kTextId = 1001,
    kCurveId = 1009,
    kBarId = 1042
};

/// By slot.
constexpr struct {
    GraphId graphId;
    const char* text = nullptr;
} kParts[CPlotAndParamsObj::kSlots] = {
    {kGroupId},
    {kCurveId},  //
    {kTextId, "Data"},
    {kEditId},  //
    {kTextId, "Max"},
    {kEditId},  //
    {kTextId, "Value"},
    {kEditId},  //
    {kTextId, "Progress"},
    {kEditId},  //
    {kTextId, "HI Alarm"},
    {kEditId},  //
    {kTextId, "LO Alarm"},
    {kEditId},  //
    {kBarId},
    {kButtonId, "Property"},  //
};

/// The value's share of the span, cut to two decimals.
QString PercentText(const PLOTPARAMS& params, double value)
{
    constexpr double kSpanOfEmptyRange = 1000;
    const double span =
        params.maximum == params.minimum ? kSpanOfEmptyRange : params.maximum - params.minimum;
    // Multiplied first, or 57 of 100 would be cut to 56.99.
    return FormatG(Truncate<int64_t>(value * 10'000 / span) / 100.0) + '%';
}

}  // namespace

CPlotAndParamsObj::CPlotAndParamsObj(int index)
    : m_index(index)
{
    for (size_t i = 0; i < kSlots; ++i) {
        const auto slot = static_cast<Slot>(i);
        m_elements[i] = CEntityControlFactory::CreateFromGraphID(kParts[i].graphId);
        GetEntity(slot).SetAppPath(GetProgramFolder());
        GetEntity(slot).SetRect(GetEntityRect(slot));
        if (kParts[i].graphId == kEditId)
            GetEntity(slot).SetForeColor(kBlack);  // the usual green cannot be read on white
        if (kParts[i].text)
            ShowText(slot, kParts[i].text);
    }
    GetEntity(kFrame).SetBackColor(classic::kButtonFace);
    ShowText(kFrame, QString("Plot %1").arg(index + 1));
    SetRuning(false);
}

CPlotAndParamsObj::~CPlotAndParamsObj() = default;

Rect CPlotAndParamsObj::GetPlotRect(int index)
{
    return Rect::FromSize({30 + 540 * (index % 2), 10 + 220 * (index / 2)}, {520, 200});
}

Rect CPlotAndParamsObj::GetEntityRect(Slot slot) const
{
    const Rect panel = GetRect();
    const int curveLeft = panel.right - panel.Width() * 3 / 5;
    const int fieldLeft = panel.left + 97;
    switch (slot) {
    case kFrame:
        return panel;
    case kCurve:
        return {curveLeft, panel.top + 10, panel.right - 3, panel.bottom - 3};
    case kBar:
        return {curveLeft - 15, panel.top + 10, curveLeft - 5, panel.bottom - 4};
    case kButton:
        return Rect::FromSize({fieldLeft, panel.bottom - 34}, {82, 30});
    default:
        const int place = static_cast<int>(slot - kNameLabel);
        const bool isLabel = place % 2 == 0;
        return Rect::FromSize({isLabel ? panel.left + 10 : fieldLeft, panel.top + 15 + place / 2 * 25},
                              {82, 20});
    }
}

void CPlotAndParamsObj::ShowText(Slot slot, const QString& text)
{
    GetEntity(slot).SetVariable(text);
    GetEntity(slot).SetUseVariableValue(false);
}

void CPlotAndParamsObj::InitPlot(const PLOTPARAMS& params)
{
    auto& curve = static_cast<CDrawCurve&>(GetEntity(kCurve));
    curve.SetCurveVariable(1, params.variable);
    curve.SetRange(params.minimum, params.maximum);
    curve.SetShowFlag(false);

    for (const Slot slot : {kValue, kBar}) {
        GetEntity(slot).SetVariable(params.variable);
        GetEntity(slot).SetUseVariableValue(true);
    }
    GetEntity(kBar).SetRange(params.minimum, params.maximum);

    ShowText(kName, params.variable);
    ShowText(kMaximum, FormatG(params.maximum));
    ShowText(kPercent, "0%");
    ShowText(kHigh, FormatG(params.highAlarm));
    ShowText(kLow, FormatG(params.lowAlarm));
}

void CPlotAndParamsObj::UpdatePlot(const PLOTPARAMS& params, double value)
{
    ShowText(kPercent, PercentText(params, value));
    GetEntity(kValue).UpdateVariableValue(params.variable, value);
    GetEntity(kBar).UpdateVariableValue(params.variable, value);
    GetEntity(kCurve).UpdateVariableValues(std::array{value, 0.0, 0.0});
}

void CPlotAndParamsObj::SetRuning(bool running)
{
    m_running = running;
    for (const auto& element : m_elements)
        element->SetRuning(running);
    // Out of run mode a bar shows the half level with which it is drawn on a screen being edited, where here
    // the percentage says 0. In run mode it shows its value, which starts at 0 again as the percentage does.
    GetEntity(kBar).SetRuning(true);
    ShowText(kPercent, "0%");
}

bool CPlotAndParamsObj::ClickOnButton(QPoint point) const
{
    return !m_running && GetEntityRect(kButton).Contains(point);
}

void CPlotAndParamsObj::Draw(Painter& painter, double zoom) const
{
    for (const auto& element : m_elements)
        element->DrawObject(painter, zoom);
}

}  // namespace vexo
