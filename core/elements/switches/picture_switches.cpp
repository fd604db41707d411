#include "core/elements/switches/picture_switches.h"

#include "core/diagram/element_kinds.h"
namespace vexo {

void PictureSwitch::SerializeSwitch(Archive& archive, std::initializer_list<size_t> announced)
{
    SerializeHead(archive, announced);
    archive.Transfer(m_type);
    if (m_flags.Announces(kHasUserFiles))
        archive.Transfer(m_userFiles.on, m_userFiles.off);
    if (archive.IsLoading())
        LoadPictures();
}

void PictureSwitch::SetSwitchType(SwitchType type)
{
    m_type = type;
    LoadPictures();
}

void PictureSwitch::SetUserDefineButton(const QString& on, const QString& off)
{
    m_userFiles = {on, off};
    LoadPictures();
}

SwitchFiles PictureSwitch::GetSwitchFile(SwitchType type) const
{
    if (type == SwitchType::UserDefined)
        return m_userFiles;
    if (type < SwitchType::Button || type > SwitchType::Gear)
        return {};
    const int number = static_cast<int>(type) + 1;
    return {QString("switchon%1.bmp").arg(number), QString("switchoff%1.bmp").arg(number)};
}

QStringList PictureSwitch::GetPictureNames() const
{
    const SwitchFiles files = GetSwitchFile(m_type);
    return {files.off, files.on};
}

CDrawButtonSwitch::CDrawButtonSwitch()
{
    SetAllowActionType(AllowedActions::All);
    LoadPictures();
}

void CDrawButtonSwitch::Serialize(Archive& archive)
{
    SerializeSwitch(archive, {kHasUserFiles});
}

CDrawInstantSwitch::CDrawInstantSwitch()
{
    SetAllowActionType(AllowedActions::None);
    LoadPictures();
}

void CDrawInstantSwitch::Serialize(Archive& archive)
{
    SerializeSwitch(archive, {kHasUserFiles, kHasFixedValues});
    // In older files the 1 and the 0 would follow the variable, and the switch would write what it reads.
    if (!m_flags.Announces(kHasFixedValues)) {
        GetAction_Real(ActionSlot::Press).SetActionValueCanUpdate(false);
        GetAction_Real(ActionSlot::Release).SetActionValueCanUpdate(false);
    }
}

void CDrawInstantSwitch::InitAction(const QString& variable, const QString& olderVariable)
{
    for (const ActionSlot slot : {ActionSlot::Press, ActionSlot::Release}) {
        CAction action;
        action.SetActionType(ActionType::SingleControl);
        action.SetActionVariant(variable);
        action.SetActionVariant_OldVersion(olderVariable);
        action.SetActionValue(slot == ActionSlot::Press ? "1" : "0");
        action.SetActionValueCanUpdate(false);
        SetAction(slot, action);
        SetActionEnable(slot, !variable.isEmpty());
    }
}

CDrawSwitchIndicator::CDrawSwitchIndicator()
{
    m_kindValue = 35;
}

void CDrawSwitchIndicator::Serialize(Archive& archive)
{
    SerializeHead(archive);
    archive.Transfer(m_logic, m_files.on, m_files.off, m_mask, m_transparent);
    if (archive.IsLoading())
        LoadPictures();
}

void CDrawSwitchIndicator::SetFiles(const SwitchFiles& files)
{
    m_files = files;
    LoadPictures();
}

bool CDrawSwitchIndicator::UpdateLogicVariableValue(std::span<const double> results)
{
    if (GetRuning() && (m_logic.isEmpty() || results.empty()))
        return false;
    SetValue(GetRuning() ? results.front() : 0);
    return true;
}

void CDrawSwitchIndicator::Draw(Painter& painter, const Rect& rect)
{
    GetShownPicture().Draw(painter, rect.Normalized(), GetRuning(),
                           m_transparent ? std::optional(m_mask) : std::nullopt);
}

const KindRegistration kRegistration{KindRow<CDrawButtonSwitch>(), KindRow<CDrawInstantSwitch>(),
                                     KindRow<CDrawSwitchIndicator>()};

}  // namespace vexo
