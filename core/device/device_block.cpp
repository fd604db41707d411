#include "core/device/device_block.h"

#include "core/device/byte_text.h"
#include "core/device/change_count.h"
#include "core/platform/clock.h"
#include "core/platform/text.h"

#include <algorithm>
#include <cstring>

namespace vexo {

DeviceBlock::Received::Received()
    : savedAtMs(GetMonotonicMs())
    , stamp(BlockStamp::Advance())
{}

DeviceBlock::DeviceBlock(const DeviceBlock& other)
    : Serializable(other)
{
    ReplaceItems(other.m_items);
}

DeviceBlock& DeviceBlock::operator=(const DeviceBlock& other)
{
    if (this != &other) {
        m_received = Received();
        ReplaceItems(other.m_items);
    }
    return *this;
}

void DeviceBlock::ReplaceItems(ItemList items)
{
    for (const ItemHandle& item : GetItems())
        item->Follow(nullptr);
    m_items = std::move(items);
    for (const ItemHandle& item : GetItems())
        item->Follow(m_received.reply);
}

void DeviceBlock::ShowBytes(const Area& area)
{
    ItemReply& reply = *m_received.reply;
    reply.length = std::min<qsizetype>(m_received.bytes.size(), kMaxReplyLength);
    std::memcpy(reply.bytes.data(), m_received.bytes.constData(), static_cast<size_t>(reply.length));
    reply.area = &area;
    ++reply.number;
    m_received.itemsShowBytes = true;
    m_received.stamp = BlockStamp::Advance();
    ChangeCount::Advance();
}

void DeviceBlock::DataParse()
{
    ReplaceItems(ItemList(MakeItems()));
}

double DeviceBlock::GetValue(const QString& name) const
{
    const ItemHandle item = FindItem(name);
    return item ? item->GetValue() : 0;
}

QStringList DeviceBlock::GetSubData() const
{
    QStringList names;
    for (const ItemHandle& item : GetItems())
        names.append(item->GetName());
    return names;
}

QStringList DeviceBlock::GetDataSubNameArray(bool digital) const
{
    QStringList names;
    for (const ItemHandle& item : GetItems()) {
        if (item->IsDigital() == digital)
            names.append(item->GetName());
    }
    return names;
}

void DeviceBlock::ForgetData()
{
    m_received.bytes.clear();
    m_received.text.clear();
    m_received.itemsShowBytes = false;
    m_received.stamp = BlockStamp::Advance();
    for (const ItemHandle& item : GetItems())
        item->MarkStale();
}

void DeviceBlock::NoteItemOverwritten()
{
    m_received.itemsShowBytes = false;
    m_received.stamp = BlockStamp::Advance();
}

bool DeviceBlock::IsShowing(QByteArrayView bytes) const
{
    return ItemsShowBytes() && !bytes.isEmpty() && bytes == QByteArrayView(Bytes());
}

BlockUpdate DeviceBlock::UpdateFromServer(const QString& command, QByteArrayView bytes)
{
    return EqualsNoCase(command, NameForClient()) ? UpdateData(bytes) : BlockUpdate::NotTaken;
}

QString DeviceBlock::GetDataToDatabase() const
{
    // Made once for each change of the bytes, though saved at every change and on every period.
    if (m_received.text.isEmpty() && !m_received.bytes.isEmpty())
        m_received.text = ConvertDataToString(Bytes());
    return m_received.text;
}

void DeviceBlock::SetSaveToDatabaseTime()
{
    m_received.savedAtMs = GetMonotonicMs();
}

QByteArray DeviceBlock::GetUpdateDataForClient(bool onlyIfChanged)
{
    if (!IsHaveData() || (onlyIfChanged && !IsUpdateForClient()))
        return {};
    SetUpdateForClient(false);
    return EncodeText(NameForClient()) + "&^&" + Bytes();
}

void DeviceBlock::TransferItems(Archive& archive)
{
    if (archive.IsStoring()) {
        archive.Transfer(m_items);
        return;
    }
    ReplaceItems(ItemList(MakeItems()));
    ForgetData();

    ItemList loaded;
    archive.Transfer(loaded);
    const auto isSame = [](const ItemHandle& a, const ItemHandle& b) { return a->HasSameDefinition(*b); };
    if (std::ranges::equal(loaded.All(), m_items.All(), isSame))
        ReplaceItems(std::move(loaded));
}

BlockUpdate DeviceBlock::KeepBytes(QByteArrayView bytes)
{
    if (bytes.isEmpty() || bytes.size() > kMaxReplyLength)
        return BlockUpdate::NotTaken;
    if (bytes == QByteArrayView(Bytes()))
        return BlockUpdate::Unchanged;
    m_received.bytes.resize(bytes.size());
    std::memcpy(m_received.bytes.data(), bytes.data(), static_cast<size_t>(bytes.size()));
    m_received.text.clear();
    m_received.stamp = BlockStamp::Advance();
    SetUpdateForClient(true);
    return BlockUpdate::Changed;
}

}  // namespace vexo
