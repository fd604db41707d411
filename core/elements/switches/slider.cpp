#include "core/elements/switches/slider.h"

#include "core/diagram/element_kinds.h"
namespace vexo {

CDrawSlider::CDrawSlider()
{
    m_designColors = {.fore = kLightGray, .back = Rgb(236, 234, 220), .fill = kBlack, .line = kBlack};
    m_currentColors = m_designColors;
    LOGFONT font = GetLogFont();
    font.height = -8;
    font.width = 0;
    SetLogFont(font);
    SetAllowActionType(AllowedActions::None);
}

void CDrawSlider::Serialize(Archive& archive)
{
    SerializeHead(archive, {kHasOptions});
    if (m_flags.Announces(kHasOptions))
        archive.Transfer(m_transparent, m_showValues);
}

void CDrawSlider::SetRuning(bool running)
{
    PlantElement::SetRuning(running);
    if (!running) {
        SetValue(0);
        GetAction_Real(ActionSlot::Drag).SetVariantValue(0);
    }
}

int CDrawSlider::GetMerginWidth() const
{
    constexpr int kByTextLength[] = {15, 15, 25, 35};
    const qsizetype length =
        m_showValues ? std::max(FormatG(GetRangeLow()).size(), FormatG(GetRangeHigh()).size()) : 0;
    return kByTextLength[std::min<size_t>(length, std::size(kByTextLength) - 1)];
}

float CDrawSlider::GetFillRate(float rate) const
{
    if (!ShowsChoice())
        return PlantElement::GetFillRate(rate);
    const double value = *m_choice * rate;
    if (!(value > GetRangeLow()))
        return 0;
    return value >= GetRangeHigh()
               ? 1
               : float((value - GetRangeLow()) / (double(GetRangeHigh()) - GetRangeLow()));
}

QString CDrawSlider::GetLogicVariable(int /*index*/) const
{
    // A disabled action may still name the variable that the slider had before its present one.
    const bool outdated = !GetActionEnable(ActionSlot::Drag) && !m_variable.name.isEmpty();
    return outdated ? QString() : GetAction_Real(ActionSlot::Drag).GetActionVariant();
}

bool CDrawSlider::UpdateLogicVariableValue(std::span<const double> results)
{
    if (GetRuning() && IsCanUpdate() && !results.empty() && !GetLogicVariable().isEmpty()) {
        SetValue(results.front());
        GetAction_Real(ActionSlot::Drag).SetVariantValue(results.front());
    }
    return true;
}

void CDrawSlider::InitAction(const QString& variable)
{
    CAction action;
    action.SetActionType(ActionType::Regulation);
    action.SetActionVariant(variable);
    for (const ActionSlot slot : kActionSlots) {
        SetActionEnable(slot, !variable.isEmpty());
        if (!variable.isEmpty())
            SetAction(slot, action);
    }
}

float CDrawSlider::GetActionVariantValue(QPoint point) const
{
    const Rect box = GetRect().Normalized();
    const bool upright = box.Width() < box.Height();
    const int margin = GetMerginWidth();
    const int length = (upright ? box.Height() : box.Width()) - 2 * margin;
    const int travelled = (upright ? box.bottom - point.y() : point.x() - box.left) - margin;
    if (travelled <= 0)
        return GetRangeLow();
    if (travelled >= length)
        return GetRangeHigh();
    return static_cast<float>(
        std::lerp(double(GetRangeLow()), double(GetRangeHigh()), double(travelled) / length));
}

bool CDrawSlider::IsOperable() const
{
    const ActionType type = GetAction_Real(ActionSlot::Drag).GetActionType();
    const bool writesNumber =
        type == ActionType::SetUp || type == ActionType::Regulation || type == ActionType::MultipleControl;
    return writesNumber && GetActionEnable(ActionSlot::Press) && GetActionEnable(ActionSlot::Drag) &&
           std::isfinite(GetRangeLow()) && std::isfinite(GetRangeHigh());
}

std::unique_ptr<CAction> CDrawSlider::GetAction(ActionSlot slot, QPoint point)
{
    if (!IsOperable() || !GetRect().Normalized().Contains(point))
        return nullptr;
    if (slot == ActionSlot::Press) {
        *m_choice = GetValue();
        SetWaitForMouse(true);
        SetCanUpdate(false);
        return nullptr;
    }
    if (!IsWaitForMouse())
        return nullptr;
    *m_choice = GetActionVariantValue(point);
    return slot == ActionSlot::Release ? CommitChoice() : nullptr;
}

std::unique_ptr<CAction> CDrawSlider::CommitChoice()
{
    const CAction& definition = GetAction_Real(ActionSlot::Drag);
    auto action = std::make_unique<CAction>();
    action->SetActionType(definition.GetActionType());
    action->SetActionVariant(definition.GetActionVariant());
    action->SetNeedInputData(false);
    action->SetActionValue(FormatDecimal(static_cast<float>(*m_choice)));
    SetValue(*m_choice);
    SetWaitForMouse(false);
    return action;
}

QString CDrawSlider::GetKnobText() const
{
    return IsWaitForMouse() ? QString::number(Truncate<int64_t>(*m_choice)) : FormatG(GetValue());
}

const KindRegistration kRegistration{KindRow<CDrawSlider>()};

}  // namespace vexo
