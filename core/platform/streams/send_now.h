#pragma once

#include <QByteArrayView>

namespace vexo {

/// Hands a connected socket of the system what it takes at once, without waiting, and without a signal when
/// the peer has gone. Returns how many bytes it took, 0 when it takes none now, or -1 when the connection
/// has failed.
qint64 SendNow(qintptr socket, QByteArrayView bytes);

}  // namespace vexo
