#include "core/device/device_base.h"

#include "core/device/fixed_text.h"
#include "core/device/unique_id.h"
#include "core/platform/comm_period.h"

namespace vexo {
namespace {

constexpr size_t kTableNameSize = 260;
/// A period above its range becomes this share of the longest one.
constexpr float kShareOfLongestPeriod = 0.33333334F;

template <class Block>
void TransferBlocks(Archive& archive, std::vector<Block>& blocks)
{
    if (archive.IsStoring()) {
        archive.TransferCount(blocks.size());
        for (Block& block : blocks)
            archive.StoreObject(&block);
        return;
    }
    std::vector<std::unique_ptr<Block>> loaded;
    archive.TransferObjects(loaded, NullEntries::Drop);
    blocks.clear();
    blocks.reserve(loaded.size());
    for (const std::unique_ptr<Block>& block : loaded)
        blocks.push_back(std::move(*block));
}

PeriodUnit KnownUnit(PeriodUnit unit)
{
    return unit >= PeriodUnit::Millisecond && unit <= PeriodUnit::Hour ? unit : PeriodUnit::Second;
}

}  // namespace

void CDeviceObj::Serialize(Archive& archive)
{
    archive.Transfer(m_reserved, m_uniqueId, m_id, m_inUse);
}

StoredDevice::StoredDevice()
    : m_readBlocks(1)
{
    SetOnlyOneID(CreateOnlyOneID());
}

void StoredDevice::InitCommSpeedFromProject(const DEVICEPARAM& speed)
{
    m_params.specifiedSpeed = speed.specifiedSpeed;
    m_params.period = speed.period;
    m_params.periodUnit = KnownUnit(speed.periodUnit);
}

void StoredDevice::TransferSettings(Archive& archive)
{
    archive.Transfer(m_params.name, m_params.address, m_params.port, m_params.baudRate);
    archive.Transfer(m_params.kind, m_params.protocol, m_params.domainName, m_params.ipAddress,
                     m_params.model);
    archive.Transfer(m_params.useDomain);
    TransferFixedText<kTableNameSize>(archive, m_tableName);
    archive.Transfer(m_params.extensions);
}

void StoredDevice::TransferSpeed(Archive& archive)
{
    archive.Transfer(m_params.specifiedSpeed, m_params.period, m_params.periodUnit);
}

void StoredDevice::TransferReadBlocks(Archive& archive)
{
    TransferBlocks(archive, m_readBlocks);
}

void StoredDevice::TransferUploadBlocks(Archive& archive)
{
    TransferBlocks(archive, m_uploadBlocks);
}

void StoredDevice::LimitPeriod()
{
    m_params.periodUnit = KnownUnit(m_params.periodUnit);
    const CommTimeRange range = GetCommTimeRange(static_cast<int>(m_params.periodUnit));
    if (std::isnan(m_params.period) || m_params.period < range.minimum)
        m_params.period = range.minimum;
    else if (m_params.period > range.maximum)
        m_params.period = range.maximum * kShareOfLongestPeriod;
}

void CVexoDeviceObj::Serialize(Archive& archive)
{
    CDeviceObj::Serialize(archive);
    m_flags[kHasSpeedWithUnitWord] = kFlagFill;
    archive.Transfer(m_flags, {kHasUploadBlocks, kHasSpeed, kHasPassword});
    TransferSettings(archive);
    if (m_flags.Announces(kHasPassword))
        archive.Transfer(m_password);
    TransferReadBlocks(archive);
    if (m_flags.Announces(kHasUploadBlocks))
        TransferUploadBlocks(archive);

    if (archive.IsLoading())
        InitCommSpeedFromProject({});
    if (m_flags.Announces(kHasSpeedWithUnitWord)) {
        QString unit;
        archive.Transfer(m_params.specifiedSpeed, m_params.period, unit);
        m_params.periodUnit = PeriodUnitFromWord(unit);
    }
    if (m_flags.Announces(kHasSpeed))
        TransferSpeed(archive);
    if (archive.IsLoading())
        LimitPeriod();
}

PeriodUnit PeriodUnitFromWord(const QString& word)
{
    if (EqualsNoCase(word, u"Millisecond"))
        return PeriodUnit::Millisecond;
    if (EqualsNoCase(word, u"Minute"))
        return PeriodUnit::Minute;
    return EqualsNoCase(word, u"Hour") ? PeriodUnit::Hour : PeriodUnit::Second;
}

}  // namespace vexo
