#include "core/platform/streams/send_now.h"

#include <cerrno>
#include <sys/socket.h>

namespace vexo {

qint64 SendNow(qintptr socket, QByteArrayView bytes)
{
    for (;;) {
        const ssize_t taken = ::send(static_cast<int>(socket), bytes.data(),
                                     static_cast<size_t>(bytes.size()), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (taken >= 0)
            return taken;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return 0;
        if (errno != EINTR)
            return -1;
    }
}

}  // namespace vexo
