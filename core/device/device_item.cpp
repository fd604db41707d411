#include "core/device/device_item.h"

#include "core/device/area.h"
#include "core/device/change_count.h"

#include "core/platform/numbers.h"
#include "core/platform/text.h"

#include <algorithm>
#include <typeinfo>

namespace vexo {

DeviceItem::DeviceItem(QString name, int index, bool digital)
    : m_name(std::move(name))
    , m_index(index)
    , m_digital(digital)
{}

DeviceItem::DeviceItem(const DeviceItem& other)
    : Serializable(other)
    , m_value(other.GetValue())
    , m_reported(other.IsReported())
    , m_name(other.m_name)
    , m_index(other.m_index)
    , m_digital(other.m_digital)
    , m_flags(other.m_flags)
{}

DeviceItem& DeviceItem::operator=(const DeviceItem& other)
{
    if (this != &other) {
        m_value = other.GetValue();
        m_reported = other.IsReported();
        m_replyNumber = 0;
        m_reply.reset();
        m_name = other.m_name;
        m_index = other.m_index;
        m_digital = other.m_digital;
        m_flags = other.m_flags;
    }
    return *this;
}

void DeviceItem::Follow(std::shared_ptr<const ItemReply> reply)
{
    CatchUp();
    m_reply = std::move(reply);
    m_replyNumber = m_reply ? m_reply->number : 0;
}

void DeviceItem::TakeReply() const
{
    m_replyNumber = m_reply->number;
    m_value = m_reply->area ? m_reply->area->ValueAt(m_reply->Bytes(), m_index) : 0;
    if (m_digital)
        m_value = Truncate(m_value);
    m_reported = true;
}

void DeviceItem::Serialize(Archive& archive)
{
    archive.Transfer(m_flags, m_name, m_index, m_digital);
}

bool DeviceItem::FromName(const QString& name) const
{
    return !m_name.isEmpty() && EqualsNoCase(name, m_name);
}

bool DeviceItem::HasSameDefinition(const DeviceItem& other) const
{
    return m_name == other.m_name && m_index == other.m_index && m_digital == other.m_digital &&
           ClassName() == other.ClassName();
}

void DeviceItem::Report(double value)
{
    Keep(value);
    m_reported = true;
}

void DeviceItem::Reset(double value)
{
    SetValue(value);
    m_reported = false;
}

void DeviceItem::MarkStale()
{
    CatchUp();
    m_reported = false;
    ChangeCount::Advance();
}

void DeviceItem::SetValue(double value)
{
    Keep(value);
    ChangeCount::Advance();
}

void DeviceItem::Keep(double value)
{
    // A reply that the item has not yet shown must not overwrite this value when it is next asked.
    CatchUp();
    m_value = m_digital ? Truncate(value) : value;
}

namespace {

/// Moves items that are all of one kind next to each other, since a reply reports every item of its block in
/// turn. A handle keeps them all.
template <class Item>
bool PackAs(std::vector<ItemHandle>& items)
{
    const auto isItem = [](const ItemHandle& item) { return typeid(*item) == typeid(Item); };
    if (items.size() < 2 || !std::ranges::all_of(items, isItem))
        return false;
    auto packed = std::make_shared<std::vector<Item>>();
    packed->reserve(items.size());
    for (const ItemHandle& item : items)
        packed->push_back(static_cast<const Item&>(*item));
    for (size_t i = 0; i < items.size(); ++i)
        items[i] = ItemHandle(packed, &(*packed)[i]);
    return true;
}

void Pack(std::vector<ItemHandle>& items)
{
    PackAs<CDeviceDataSubObj>(items) || PackAs<CDeviceDataUploadSubObj>(items);
}

}  // namespace

ItemList::ItemList(std::vector<ItemHandle> items)
    : m_items(std::move(items))
{
    Pack(m_items);
}

ItemList::ItemList(const ItemList& other)
{
    m_items.reserve(other.m_items.size());
    for (const ItemHandle& item : other.m_items)
        m_items.push_back(item->Clone());
    Pack(m_items);
}

ItemList& ItemList::operator=(ItemList other) noexcept
{
    m_items.swap(other.m_items);
    m_positions.clear();
    return *this;
}

void ItemList::Serialize(Archive& archive)
{
    m_positions.clear();
    archive.TransferObjects(m_items, NullEntries::Drop);
    if (archive.IsLoading())
        Pack(m_items);
}

ItemHandle ItemList::Find(const QString& name) const
{
    if (m_positions.isEmpty()) {
        m_positions.reserve(std::ssize(m_items));
        for (size_t i = m_items.size(); i-- > 0;)
            m_positions.insert(m_items[i]->GetName().toUpper(), i);
    }
    const auto found = m_positions.constFind(name.toUpper());
    return found == m_positions.cend() ? nullptr : m_items[*found];
}

}  // namespace vexo
