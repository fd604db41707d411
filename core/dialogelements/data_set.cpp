#include "core/dialogelements/data_set.h"

#include "core/diagram/element_kinds.h"
#include "core/diagram/fill.h"
#include "core/dialogelements/text_bounds.h"
#include "core/platform/painter.h"
#include "core/platform/value_text.h"

namespace vexo {

namespace {

constexpr QLatin1StringView kPlaceholder("##");

}  // namespace

CDEDiagramDataSet::CDEDiagramDataSet()
{
    InitLook(u"@system");
    SetAllowActionType(AllowedActions::All);

    CAction& action = GetAction_Real(ActionSlot::Press);
    action.SetActionType(ActionType::SetUp);
    action.SetActionVariant(kPlaceholder);
    action.SetActionVariant_OldVersion(kPlaceholder);
    SetActionEnable(ActionSlot::Press, true);
}

void CDEDiagramDataSet::Serialize(Archive& archive)
{
    CFlowchartLabel::Serialize(archive);
    archive.Transfer(m_flags, m_transparent);
}

void CDEDiagramDataSet::Draw(Painter& painter, const Rect& rect)
{
    painter.SetBkMode(BkMode::Transparent);
    painter.SetTextColor(m_currentColors.fore);
    if (!m_transparent && GetFillMode() > kFillLastHatch) {
        painter.SetPen({kBlack, ToCoordinate(GetZoom() + 0.5)});
        PaintFilledRect(painter, rect, Fill::Of(*this));
    } else if (!m_transparent && IsShowFrame()) {
        painter.FillSolidRect(rect, m_currentColors.back);
    }
    DrawWrapped(painter, rect, GetVariableShow(), GetVariableShowReuse());
}

Rect CDEDiagramDataSet::GetPaintBounds(double zoom) const
{
    return GetWrappedBounds(zoom, GetVariable().leftJustified(kLongestValueText, u'0'));
}

void CDEDiagramDataSet::SetRuning(bool running)
{
    CFlowchartLabel::SetRuning(running);
    m_displayText.reset();
}

QString CDEDiagramDataSet::GetVariable(int index) const
{
    return index == 0 ? GetAction_Real(ActionSlot::Press).GetActionVariant() : QString();
}

bool CDEDiagramDataSet::UpdateVariableValue(const QString& name, double value)
{
    if (name != GetVariable())
        return false;
    m_variable.value = value;
    m_displayText = ConvertDataToString(value);
    return true;
}

bool CDEDiagramDataSet::UpdateVariableValues(std::span<const double> values)
{
    if (!values.empty())
        m_variable.value = values.front();
    return true;
}

QString CDEDiagramDataSet::GetVariableShow() const
{
    return GetRuning() ? m_displayText.value_or(kPlaceholder) : GetVariable();
}

const KindRegistration kRegistration{KindRow<CDEDiagramDataSet>(kWithTextForm)};

}  // namespace vexo
