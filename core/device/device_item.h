#pragma once

#include "core/platform/archive.h"

#include <QHash>

namespace vexo {

/// One named register of a block, with its present value.
class DeviceItem : public Serializable
{
public:
    DeviceItem() = default;
    DeviceItem(QString name, int index, bool digital);

    void Serialize(Archive& archive) override;
    virtual std::shared_ptr<DeviceItem> Clone() const = 0;

    const QString& GetName() const { return m_name; }
    bool FromName(const QString& name) const;
    /// Its position in a read block, or the number of its register in an upload block.
    int GetIndex() const { return m_index; }
    bool IsDigital() const { return m_digital; }
    bool HasSameDefinition(const DeviceItem& other) const;

    double GetValue() const { return m_value; }
    /// A digital item drops the fraction.
    void SetValue(double value);
    void Clear() { SetValue(0); }
    /// Takes a value from the controller. The block that reports its items advances the `ChangeCount` once
    /// for all of them.
    void Report(double value);
    /// Takes the value that stands until the controller reports one.
    void Reset(double value);
    /// Until the controller reports it again.
    void MarkStale();
    bool IsReported() const { return m_reported; }

private:
    void Keep(double value);

    double m_value = 0;
    bool m_reported = false;
    QString m_name;
    int32_t m_index = -1;
    bool m_digital = true;
    FlagBlock<10> m_flags{kFlagFill};
};

/// An item of a read block.
class CDeviceDataSubObj : public DeviceItem
{
public:
    using DeviceItem::DeviceItem;
    static constexpr std::string_view kClassName = "CDeviceDataSubObj";
    std::string_view ClassName() const override { return kClassName; }
    std::shared_ptr<DeviceItem> Clone() const override { return std::make_shared<CDeviceDataSubObj>(*this); }
};

/// An item of an upload block.
class CDeviceDataUploadSubObj : public DeviceItem
{
public:
    using DeviceItem::DeviceItem;
    static constexpr std::string_view kClassName = "CDeviceDataUploadSubObj";
    std::string_view ClassName() const override { return kClassName; }
    std::shared_ptr<DeviceItem> Clone() const override
    {
        return std::make_shared<CDeviceDataUploadSubObj>(*this);
    }
};

/// What a variable keeps for a run in place of the item's name. It never dangles: when its block is redefined
/// or deleted, the item merely stops changing.
using ItemHandle = std::shared_ptr<DeviceItem>;

/// The items of one block, found by name without regard to case. A copy has items of its own.
class ItemList
{
public:
    ItemList() = default;
    explicit ItemList(std::vector<ItemHandle> items);
    ItemList(const ItemList& other);
    ItemList(ItemList&& other) noexcept = default;
    ItemList& operator=(ItemList other) noexcept;

    void Serialize(Archive& archive);

    const std::vector<ItemHandle>& All() const { return m_items; }
    /// The first item of that name, or null.
    ItemHandle Find(const QString& name) const;

private:
    std::vector<ItemHandle> m_items;
    mutable QHash<QString, size_t> m_positions;  ///< by upper-case name; filled by the first search
};

}  // namespace vexo
