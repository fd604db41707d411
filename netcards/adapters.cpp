#include "netcards/adapters.h"

#include "core/platform/text.h"

#include <QNetworkInterface>

#include <algorithm>

namespace vexo {
namespace {

constexpr int kHardwareAddressSize = 6;

QString LastIPv4Address(const Adapter& adapter)
{
    QString last;
    for (const QHostAddress& address : adapter.addresses) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            last = address.toString();
    }
    return last;
}

void WriteName(NETCARDINFO& card, const QString& name)
{
    QStringView kept = QStringView(name).left(std::ssize(card.name) - 1);
    if (kept.back().isHighSurrogate())
        kept.chop(1);
    std::copy_n(kept.utf16(), kept.size(), card.name);
}

}  // namespace

QList<Adapter> ListAdapters()
{
    QList<Adapter> adapters;
    for (const QNetworkInterface& card : QNetworkInterface::allInterfaces()) {
        Adapter& adapter = adapters.emplace_back();
        adapter.name = card.humanReadableName();
        adapter.hardwareAddress = QByteArray::fromHex(card.hardwareAddress().toLatin1());
        adapter.isUp = card.flags().testFlags(QNetworkInterface::IsUp | QNetworkInterface::IsRunning);
        for (const QNetworkAddressEntry& entry : card.addressEntries())
            adapter.addresses.append(entry.ip());
    }
    return adapters;
}

int FillNetCards(const QList<Adapter>& adapters, NETCARDINFO* cards)
{
    int count = 0;
    for (const Adapter& adapter : adapters) {
        const QString ip = LastIPv4Address(adapter);
        const QByteArray hardware = adapter.hardwareAddress.left(kHardwareAddressSize);
        const bool hasHardware = hardware.count('\0') < hardware.size();
        if (!adapter.isUp || adapter.name.isEmpty() || !hasHardware || ip.isEmpty() || ip == "127.0.0.1")
            continue;

        NETCARDINFO& card = cards[count];
        card = {};
        WriteName(card, adapter.name);
        std::ranges::copy(hardware, card.hardwareAddress);
        WriteField(card.ip, ip);
        if (++count == kMaxNetCards)
            break;
    }
    return count;
}

}  // namespace vexo
