#pragma once

#include "core/device/device_item.h"
#include "core/device/realtime_record.h"

namespace vexo {

/// What became of data that was offered to a block.
enum class BlockUpdate { NotTaken, Unchanged, Changed };

/// What read and upload blocks share: the items, the last bytes received, and what was passed on of them.
/// A copy has the definition and items of its own, but has received nothing.
class DeviceBlock : public Serializable
{
public:
    /// No reply can hold more, whatever a definition says.
    static constexpr int kMaxItemsInRun = kMaxReplyLength * 8;

    DeviceBlock() = default;
    DeviceBlock(const DeviceBlock& other);
    DeviceBlock(DeviceBlock&& other) noexcept = default;
    DeviceBlock& operator=(const DeviceBlock& other);
    DeviceBlock& operator=(DeviceBlock&& other) noexcept = default;

    /// Makes the items anew from the definition.
    void DataParse();
    const std::vector<ItemHandle>& GetItems() const { return m_items.All(); }
    ItemHandle FindItem(const QString& name) const { return m_items.Find(name); }
    bool IsContain(const QString& name) const { return FindItem(name) != nullptr; }
    /// 0 for an unknown name.
    double GetValue(const QString& name) const;
    /// The names of all items.
    QStringList GetSubData() const;
    QStringList GetDataSubNameArray(bool digital) const;

    /// Whether the record brings this block's bytes. Link and address are the device's to check.
    virtual bool IsAnsweredBy(const SHAREMEMORYDATA& record) const = 0;
    /// Takes received bytes and derives the item values from them.
    virtual BlockUpdate UpdateData(QByteArrayView bytes) = 0;
    /// The same for bytes from a server, if `command` is how client packets name this block.
    BlockUpdate UpdateFromServer(const QString& command, QByteArrayView bytes);
    bool IsHaveData() const { return !m_received.bytes.isEmpty(); }
    /// Drops the bytes and leaves the item values, which stand no longer for what the controller reports.
    void ForgetData();
    /// An item was given a value of its own: the next reply derives the items again, even with the same
    /// bytes.
    void NoteItemOverwritten();
    /// The `BlockStamp` at the last change of the bytes or of whether the items show them.
    std::uint64_t GetStamp() const { return m_received.stamp; }
    /// Whether the items show these very bytes, so that a reply that brings them again changes nothing. Only
    /// the items of a polled block show its bytes so.
    bool IsShowing(QByteArrayView bytes) const;

    /// The block's name in the history.
    virtual QString GetCommandToDatabase() const = 0;
    virtual QString GetDataToDatabase() const;
    /// Notes that the block was saved to the history just now.
    void SetSaveToDatabaseTime();
    /// On the monotonic clock; until the first save, when the block was made.
    int64_t GetSaveToDatabaseTime() const { return m_received.savedAtMs; }

    bool IsUpdateForClient() const { return m_received.isNewForClient; }
    void SetUpdateForClient(bool isNew) { m_received.isNewForClient = isNew; }
    /// The block's name, "&^&" and its bytes; empty when there is nothing to send.
    QByteArray GetUpdateDataForClient(bool onlyIfChanged);

protected:
    virtual std::vector<ItemHandle> MakeItems() const = 0;
    virtual QString NameForClient() const = 0;

    /// Call it after the definition. Loaded items that contradict the definition are made anew, so that a
    /// name never stands for another register than it says.
    void TransferItems(Archive& archive);
    BlockUpdate KeepBytes(QByteArrayView bytes);
    /// Unchanged bytes need no further work while the items still show them.
    bool ItemsShowBytes() const { return m_received.itemsShowBytes; }
    const QByteArray& Bytes() const { return m_received.bytes; }
    /// Has the items take their values from the present bytes, each when it is next asked.
    void ShowBytes(const Area& area);

private:
    /// Items that are replaced stop following the replies, as those of a deleted block do.
    void ReplaceItems(ItemList items);

    struct Received {
        Received();
        Received(const Received&)
            : Received()
        {}
        Received(Received&&) noexcept = default;
        Received& operator=(const Received& other)
        {
            if (this != &other)
                *this = Received();
            return *this;
        }
        Received& operator=(Received&&) noexcept = default;

        QByteArray bytes;
        /// What the items read; its bytes are those of the last reply that they are to show.
        std::shared_ptr<ItemReply> reply = std::make_shared<ItemReply>();
        /// The bytes as the history stores them; empty until asked for.
        mutable QString text;
        bool isNewForClient = false;
        bool itemsShowBytes = false;
        int64_t savedAtMs;
        /// Taken anew with each change of `bytes` or `itemsShowBytes`.
        std::uint64_t stamp;
    };

    ItemList m_items;
    Received m_received;
};

}  // namespace vexo
