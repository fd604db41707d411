#include "server/device_table.h"

namespace vexo {

DeviceTable::DeviceTable(std::vector<Entry> entries)
    : m_entries(std::move(entries))
{
    m_entries.resize(kCapacity);
}

const DeviceTable::Entry* DeviceTable::FindDevice(int address) const
{
    const auto entry = std::ranges::find(m_entries, address, &Entry::address);
    return address > 0 && entry != m_entries.end() ? &*entry : nullptr;
}

void DeviceTable::SetOnlineDevices(const QList<int>& addresses)
{
    for (const int address : addresses) {
        if (address <= 0 || FindDevice(address))
            continue;
        const auto free =
            std::ranges::find_if(m_entries, [](const Entry& entry) { return entry.address <= 0; });
        if (free != m_entries.end())
            free->address = address;
    }
    for (Entry& entry : m_entries)
        entry.isOnline = entry.address > 0 && addresses.contains(entry.address);
}

}  // namespace vexo
