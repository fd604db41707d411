#include "core/dialogelements/block_param_element.h"

#include "core/diagram/element_kinds.h"
#include "core/platform/text.h"

namespace vexo {

namespace {

void NormalizeFlags(BLOCKPARAM_DATA& values)
{
    for (int32_t& day : values.weekDay.days)
        day = day != 0;
    values.weekTime.flag = values.weekTime.flag != 0;
}

}  // namespace

CDiagramBlockParam::CDiagramBlockParam()
{
    CAction& action = GetAction_Real(ActionSlot::Press);
    action.SetActionType(ActionType::Regulation);
    action.SetNeedInputData(true);
    SetActionEnable(ActionSlot::Press, true);
}

void CDiagramBlockParam::Serialize(Archive& archive)
{
    const bool isNewerRecord = SerializeAndAnnounce(archive);
    archive.Transfer(m_caption, m_address.block, m_address.type, m_address.parameter, m_address.deviceId);
    archive.TransferBytes(&m_values, sizeof m_values);
    if (!isNewerRecord)
        return;
    archive.Transfer(m_typeAsCaption);
    if (archive.IsLoading())
        NormalizeFlags(m_values);
}

bool CDiagramBlockParam::IsDeviceInUse(const QString& deviceId) const
{
    return !deviceId.isEmpty() && EqualsNoCase(deviceId, m_address.deviceId);
}

void CDiagramBlockParam::SetBlockTypeNo(int block, int type, int parameter, const QString& deviceId)
{
    m_address = {block, type, parameter, deviceId};
    SetActionEnable(ActionSlot::Press, m_address.IsComplete());
}

const KindRegistration kRegistration{KindRow<CDiagramBlockParam>()};

}  // namespace vexo
