#pragma once

#include <QStringList>

namespace vexo {

/// Who is connected to the relay.
struct RelayStatus {
    QStringList clients;      ///< their IP addresses
    int controllerCount = 0;  ///< confirmed or not
    QList<int> confirmedAddresses;

    bool operator==(const RelayStatus&) const = default;
};

}  // namespace vexo
