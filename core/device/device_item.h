#pragma once

#include "core/device/realtime_record.h"
#include "core/platform/archive.h"

#include <QHash>

#include <array>

namespace vexo {

struct Area;

/// The last reply of a block, from which its items take their values when they are asked, rather than all at
/// every reply: a large plant's scan would otherwise write a hundred thousand items that nobody reads.
struct ItemReply {
    /// Counts the replies that the items are to show.
    std::uint64_t number = 0;
    const Area* area = nullptr;
    qsizetype length = 0;
    std::array<char, kMaxReplyLength> bytes{};

    QByteArrayView Bytes() const { return {bytes.data(), length}; }
};

/// One named register of a block, with its present value.
class DeviceItem : public Serializable
{
public:
    DeviceItem() = default;
    DeviceItem(QString name, int index, bool digital);
    /// A copy has the value of the original, but no block's replies.
    DeviceItem(const DeviceItem& other);
    DeviceItem& operator=(const DeviceItem& other);

    void Serialize(Archive& archive) override;
    virtual std::shared_ptr<DeviceItem> Clone() const = 0;

    const QString& GetName() const { return m_name; }
    bool FromName(const QString& name) const;
    /// Its position in a read block, or the number of its register in an upload block.
    int GetIndex() const { return m_index; }
    bool IsDigital() const { return m_digital; }
    bool HasSameDefinition(const DeviceItem& other) const;

    double GetValue() const
    {
        CatchUp();
        return m_value;
    }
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
    bool IsReported() const
    {
        CatchUp();
        return m_reported;
    }
    /// From now on the item also takes its value from the block's replies.
    void Follow(std::shared_ptr<const ItemReply> reply);

private:
    void Keep(double value);
    /// Takes the value of a reply that has come since the item last took one.
    void CatchUp() const
    {
        if (m_reply && m_reply->number != m_replyNumber)
            TakeReply();
    }
    void TakeReply() const;

    mutable double m_value = 0;
    mutable bool m_reported = false;
    mutable std::uint64_t m_replyNumber = 0;
    std::shared_ptr<const ItemReply> m_reply;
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
