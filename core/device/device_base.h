#pragma once

#include "core/device/read_block.h"
#include "core/device/upload_block.h"

namespace vexo {

/// The identity of a device.
class CDeviceObj : public Serializable
{
public:
    static constexpr std::string_view kClassName = "CDeviceObj";
    std::string_view ClassName() const override { return kClassName; }
    void Serialize(Archive& archive) override;

    /// The key by which variables and actions find their device.
    const QString& GetOnlyOneID() const { return m_uniqueId; }
    void SetOnlyOneID(const QString& id) { m_uniqueId = id; }
    bool FromOnlyOneID(const QString& id) const { return id == m_uniqueId; }
    int GetID() const { return m_id; }
    void SetID(int id) { m_id = id; }
    /// Only a device in use is polled.
    bool IsUse() const { return m_inUse; }
    void SetUse(bool inUse) { m_inUse = inUse; }

private:
    FlagBlock<10> m_reserved{kFlagFill};
    QString m_uniqueId;
    int32_t m_id = 3000;
    bool m_inUse = true;
};

/// What both generations of the project file hold of a device.
class StoredDevice : public CDeviceObj
{
public:
    const DEVICEPARAM& GetParams() const { return m_params; }
    /// Takes only the speed mode, the period and its unit.
    void InitCommSpeedFromProject(const DEVICEPARAM& speed);

protected:
    /// A new unique id, and one read block.
    StoredDevice();

    /// The settings from the name to the extension flags.
    void TransferSettings(Archive& archive);
    void TransferSpeed(Archive& archive);
    void TransferReadBlocks(Archive& archive);
    void TransferUploadBlocks(Archive& archive);
    /// Brings a loaded period into the range of its unit.
    void LimitPeriod();

    DEVICEPARAM m_params;
    QString m_tableName;
    QString m_password;
    std::vector<CDeviceDataObj> m_readBlocks;
    std::vector<CDeviceDataUploadObj> m_uploadBlocks;
};

/// A device of the older project format. It is only read, and then given to `CVexoDeviceV2Obj::CopyFromV1`.
class CVexoDeviceObj : public StoredDevice
{
public:
    static constexpr std::string_view kClassName = "CVexoDeviceObj";
    std::string_view ClassName() const override { return kClassName; }
    void Serialize(Archive& archive) override;

private:
    enum Flag : size_t { kHasUploadBlocks, kHasSpeedWithUnitWord, kHasSpeed, kHasPassword };

    FlagBlock<100> m_flags{kFlagFill, {kHasUploadBlocks, kHasSpeed, kHasPassword}};
};

/// The unit that older files name by a word. Any other word means seconds.
PeriodUnit PeriodUnitFromWord(const QString& word);

}  // namespace vexo
