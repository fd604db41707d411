#include "core/model/variable.h"

#include "core/device/change_count.h"
#include "core/platform/clock.h"
#include "core/platform/text.h"

namespace vexo {

CVariableObj::CVariableObj(QString name, bool digital)
    : m_savedAtMs(GetMonotonicMs())
    , m_name(std::move(name))
    , m_digital(digital)
{}

void CVariableObj::Serialize(Archive& archive)
{
    archive.Transfer(m_flags, {kHasDoubleDefault, kHasKind, kHasSource});
    archive.Transfer(m_name, m_deviceId, m_itemName);
    if (m_flags[kHasDoubleDefault] == kFlagFill)  // here every other byte announces
        archive.TransferAs<float>(m_defaultValue);
    else
        archive.Transfer(m_defaultValue);
    if (m_flags.Announces(kHasKind))
        archive.Transfer(m_digital);
    if (m_flags.Announces(kHasSource))
        archive.Transfer(m_source);
    if (archive.IsLoading())
        SetDeviceObj(nullptr);
}

void CVariableObj::Copy(const CVariableObj& source)
{
    m_name = source.m_name;
    m_deviceId = source.m_deviceId;
    m_itemName = source.m_itemName;
    m_defaultValue = source.m_defaultValue;
    m_digital = source.m_digital;
    m_source = source.m_source;
    SetDeviceObj(source.m_device);
}

std::unique_ptr<CVariableObj> CVariableObj::Clone() const
{
    auto clone = std::make_unique<CVariableObj>();
    clone->Copy(*this);
    return clone;
}

bool CVariableObj::FromName(const QString& name) const
{
    return !name.isEmpty() && EqualsNoCase(name, m_name);
}

bool CVariableObj::FromDataSubName(const QString& name) const
{
    return !name.isEmpty() && EqualsNoCase(name, m_itemName);
}

void CVariableObj::SetDeviceObj(CVexoDeviceV2Obj* device)
{
    m_device = device;
    m_item.reset();
    SetRealtimeValue(m_value);
}

void CVariableObj::Init()
{
    SetRealtimeValue(m_defaultValue);
    if (m_item)
        m_item->Reset(m_defaultValue);
}

void CVariableObj::SetRealtimeValue(double value)
{
    m_value = value;
    if (m_device) {
        m_ownValueUntil = m_device->GetAnswerCount();
        m_device->NoteOwnValue();
    }
    ChangeCount::Advance();
}

void CVariableObj::BindItem()
{
    m_item = m_device ? m_device->FindItem(m_itemName, m_source) : nullptr;
    ChangeCount::Advance();
}

}  // namespace vexo
