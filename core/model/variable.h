#pragma once

#include "core/device/device.h"

namespace vexo {

/// A name for one item of a device or, without a device, for a value that lives in the station alone.
class CVariableObj : public Serializable
{
public:
    static constexpr std::string_view kClassName = "CVariableObj";
    std::string_view ClassName() const override { return kClassName; }
    void Serialize(Archive& archive) override;

    explicit CVariableObj(QString name = {}, bool digital = true);
    /// Takes the definition and the device, but nothing of a run.
    void Copy(const CVariableObj& source);
    std::unique_ptr<CVariableObj> Clone() const;

    const QString& GetName() const { return m_name; }
    /// Not for a variable that a project holds, which finds it by its name. Edit a clone instead.
    void SetName(const QString& name) { m_name = name; }
    bool FromName(const QString& name) const;
    /// True for a digital variable.
    bool IsDigitalAnalog() const { return m_digital; }
    void SetDigitalAnalog(bool digital) { m_digital = digital; }
    double GetDefaultValue() const { return m_defaultValue; }
    void SetDefaultValue(double value) { m_defaultValue = value; }

    /// The unique id of the device; empty for a global variable.
    const QString& GetDeviceID() const { return m_deviceId; }
    void SetDeviceID(const QString& id) { m_deviceId = id; }
    bool IsGlobal() const { return m_deviceId.isEmpty(); }
    /// Null for a global variable, and when the project has no device of that id.
    CVexoDeviceV2Obj* GetDeviceObj() const { return m_device; }
    void SetDeviceObj(CVexoDeviceV2Obj* device);
    /// The name of the device's item.
    const QString& GetDataSubName() const { return m_itemName; }
    void SetDataSubName(const QString& name) { m_itemName = name; }
    bool FromDataSubName(const QString& name) const;
    ItemSource GetUpdateDataType() const { return m_source; }
    void SetUpdateDataType(ItemSource source) { m_source = source; }

    // A run

    /// Gives the variable, and its item, the default value.
    void Init();
    /// False until the device has first reported the item in this run.
    bool HasValue() const { return IsGlobal() || (m_item && m_item->IsReported()); }
    /// A variable of a device reads its item, or 0 when the device lacks it, once the device has answered
    /// after the variable was last given a value of its own.
    double GetRealtimeValue() const
    {
        if (!m_device || m_ownValueUntil == m_device->GetAnswerCount())
            return m_value;
        return m_item ? m_item->GetValue() : 0;
    }
    /// Stands until the device next answers.
    void SetRealtimeValue(double value);
    /// Looks the item up in the device, so that reading the value need not.
    void BindItem();
    bool IsInUse() const { return m_inUse; }
    void SetInUse(bool inUse) { m_inUse = inUse; }
    /// On the monotonic clock; until the first save, when the variable was made.
    int64_t GetSaveToDatabaseTime() const { return m_savedAtMs; }
    void SetSaveToDatabaseTime(int64_t monotonicMs) { m_savedAtMs = monotonicMs; }

private:
    enum Flag : size_t { kHasDoubleDefault, kHasKind, kHasSource };

    double m_value = 0;
    /// The device's answer count when `m_value` was given.
    std::uint64_t m_ownValueUntil = 0;
    ItemHandle m_item;
    CVexoDeviceV2Obj* m_device = nullptr;
    int64_t m_savedAtMs;
    bool m_inUse = false;

    FlagBlock<10> m_flags{kFlagFill, {kHasDoubleDefault, kHasKind, kHasSource}};
    QString m_name;
    QString m_deviceId;
    QString m_itemName;
    double m_defaultValue = 0;
    bool m_digital;
    ItemSource m_source = ItemSource::Scan;
};

using VariableList = std::vector<std::unique_ptr<CVariableObj>>;

}  // namespace vexo
