#pragma once

#include "netcards/net_card.h"

#include <QHostAddress>
#include <QList>

namespace vexo {

/// A network adapter as the system describes it.
struct Adapter {
    QString name;
    QByteArray hardwareAddress;
    bool isUp = false;
    QList<QHostAddress> addresses;
};

QList<Adapter> ListAdapters();
/// Writes a record for each adapter that a server could listen on, `kMaxNetCards` at most; answers the count.
int FillNetCards(const QList<Adapter>& adapters, NETCARDINFO* cards);

}  // namespace vexo
