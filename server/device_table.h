#pragma once

#include <QList>
#include <QString>

#include <vector>

namespace vexo {

/// Names the controllers by their station address, and knows which of them are confirmed.
class DeviceTable
{
public:
    static constexpr int kCapacity = 256;
    static constexpr int kNoAddress = -1;
    static constexpr char kUnknown[] = "unknow";

    struct Entry {
        QString name = kUnknown;
        int address = kNoAddress;  ///< 0 or less marks a free entry
        bool isOnline = false;

        QString StatusText() const { return isOnline ? name : kUnknown; }
    };

    /// Free entries follow the given ones, up to `kCapacity`.
    explicit DeviceTable(std::vector<Entry> entries = {});

    const Entry* FindDevice(int address) const;
    /// Exactly these are online now. An address that has no entry takes the first free one.
    void SetOnlineDevices(const QList<int>& addresses);

private:
    std::vector<Entry> m_entries;
};

}  // namespace vexo
