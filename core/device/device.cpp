// A device's stored record and its settings.

#include "core/device/device.h"

#include "core/device/action.h"
#include "core/device/change_count.h"
#include "core/device/history_records.h"
#include "core/device/report_column.h"
#include "core/platform/text.h"

namespace vexo {

CVexoDeviceV2Obj::CVexoDeviceV2Obj()
{
    RefreshLink();
}

void CVexoDeviceV2Obj::Serialize(Archive& archive)
{
    CDeviceObj::Serialize(archive);
    archive.Transfer(m_flags, {kHasTimeout});
    TransferSettings(archive);
    archive.Transfer(m_password);
    TransferSpeed(archive);
    if (m_flags.Announces(kHasTimeout))
        archive.Transfer(m_params.timeout);
    TransferReadBlocks(archive);
    TransferUploadBlocks(archive);

    if (archive.IsLoading()) {
        LimitPeriod();
        RefreshLink();
    }
}

void CVexoDeviceV2Obj::Copy(const CVexoDeviceV2Obj& source)
{
    StoredDevice::operator=(source);
    m_flags = source.m_flags;
    RefreshLink();
}

std::unique_ptr<CVexoDeviceV2Obj> CVexoDeviceV2Obj::Clone() const
{
    auto clone = std::make_unique<CVexoDeviceV2Obj>();
    clone->Copy(*this);
    return clone;
}

void CVexoDeviceV2Obj::CopyFromV1(const CVexoDeviceObj& source)
{
    StoredDevice::operator=(source);
    RefreshLink();
}

void CVexoDeviceV2Obj::SetParams(const DEVICEPARAM& params)
{
    m_params = params;
    if (m_params.name.isEmpty())
        m_params.name = FormatDeviceName(m_params);
    RefreshLink();
}

void CVexoDeviceV2Obj::SetAddress(int address)
{
    m_params.address = address;
    RefreshLink();
}

void CVexoDeviceV2Obj::RefreshLink()
{
    m_link = FormatLinkText(m_params);
    m_recordLink = RecordLinkText(EncodeText(m_link));
    // Every change of the link or the address comes here, and so does every load or copy of the blocks.
    RouteCount::Advance();
}

void CVexoDeviceV2Obj::SetDatas(std::vector<CDeviceDataObj> blocks)
{
    m_run.takenBlock = nullptr;
    m_readBlocks = std::move(blocks);
    RouteCount::Advance();
}

void CVexoDeviceV2Obj::SetDatas_Upload(std::vector<CDeviceDataUploadObj> blocks)
{
    m_run.takenBlock = nullptr;
    m_uploadBlocks = std::move(blocks);
    RouteCount::Advance();
}

bool CVexoDeviceV2Obj::FromName(const QString& name) const
{
    return !name.isEmpty() && EqualsNoCase(name, m_params.name);
}

bool CVexoDeviceV2Obj::FromCommunicationParameter(QByteArrayView link) const
{
    if (link.size() > m_recordLink.size())
        return link == QByteArrayView(EncodeText(m_link));
    return !link.isEmpty() && link == QByteArrayView(m_recordLink);
}

bool CVexoDeviceV2Obj::FromCommunicationParameterAndAddress(const SHAREMEMORYDATA& record) const
{
    return FromAddress(record.address) && !m_link.isEmpty() && record.Link() == QByteArrayView(m_recordLink);
}

DeviceClash CVexoDeviceV2Obj::IsCommPortAndAddressSame(const CVexoDeviceV2Obj& added) const
{
    return FindClash(m_params, added.m_params);
}

bool CVexoDeviceV2Obj::CompareParameterPassword(const QString& text) const
{
    return !text.isEmpty() && EqualsNoCase(text, m_password);
}

void AddDeviceClasses(ClassTable& classes)
{
    classes.Add<CDeviceObj, CVexoDeviceObj, CVexoDeviceV2Obj>();
    classes.Add<CDeviceDataObj, CDeviceDataSubObj, CDeviceDataUploadObj, CDeviceDataUploadSubObj>();
    classes.Add<CAction, CDataUnit, CSaveEvent, CTableDatas, CColPro>();
}

}  // namespace vexo
