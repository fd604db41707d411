#pragma once

#include <QString>

// What Qt's sockets do not offer. Addresses are IPv4, in dotted form.
namespace vexo {

struct SocketPeer {
    QString address;  ///< empty when the peer is gone
    int port = 0;
};

/// This machine as the resolver knows it; both texts are empty when it does not.
struct LocalHost {
    QString name;
    QString address;
};

SocketPeer GetSocketPeer(qintptr descriptor);
/// A second descriptor for the same connection, or -1.
qintptr DuplicateSocket(qintptr descriptor);
/// Makes closing reset the connection instead of ending it in order.
void ResetSocketOnClose(qintptr descriptor);
void CloseSocket(qintptr descriptor);
LocalHost ResolveLocalHost();

}  // namespace vexo
