// The texts of socket errors.
#include "core/net/engine/iocps.h"

#include <system_error>

namespace vexo {
namespace {

constexpr struct {
    int code;
    const char* text;
} kErrorTexts[] = {
    {10004, "WSAEINTR\tThe (blocking) call was canceled through WSACancelBlockingCall.\t"},
    {10014,
     "WSAEFAULT\tThe buf parameter is not completely contained in a valid part of the user address space."},
    {10022, "WSAEINVAL\tThe socket has not been bound with bind, or an unknown flag was specified, or "
            "MSG_OOB was specified for a socket with SO_OOBINLINE enabled or (for byte stream sockets only) "
            "len was zero or negative.\t"},
    {10035, " WSAEWOULDBLOCK\tThe socket is marked as nonblocking and the receive operation would block.\t"},
    {10036, "WSAEINPROGRESS\tA blocking Windows Sockets 1.1 call is in progress, or the service provider is "
            "still processing a callback function."},
    {10038, " WSAENOTSOCK\tThe descriptor s is not a socket."},
    {10040, " WSAENOTSOCK\t\tThe message was too large to fit into the specified buffer and was truncated."},
    {10045, "WSAEOPNOTSUPP\tMSG_OOB was specified, but the socket is not stream-style such as type "
            "SOCK_STREAM, OOB data is not supported in the communication domain associated with this socket, "
            "or the socket is unidirectional and supports only send operations.\t"},
    {10050, "WSAENETDOWN\tThe network subsystem has failed."},
    {10052, " WSAENETRESET\tThe connection has been broken due to the keep-alive activity detecting a "
            "failure while the operation was in progress."},
    {10053, " \tWSAECONNABORTED\tThe virtual circuit was terminated due to a time-out or other failure. The "
            "application should close the socket as it is no longer usable."},
    {10054, "WSAECONNRESET Connection dropped.."},
    {10057, "WSAENOTCONN\tThe socket is not connected."},
    {10058, "WSAESHUTDOWN\tThe socket has been shut down; it is not possible to receive on a socket after "
            "shutdown has been invoked with how set to SD_RECEIVE or SD_BOTH."},
    {10060, "WSAETIMEDOUT\tThe connection has been dropped because of a network failure or because the peer "
            "system failed to respond.\t"},
    {10093, "WSANOTINITIALISED: A successful WSAStartup call must occur before using this function."},
};

}  // namespace

QString IOCPS::ErrorCode2Text(int code)
{
    for (const auto& error : kErrorTexts) {
        if (error.code == code)
            return error.text;
    }
    return QString::fromStdString(std::system_category().message(code));
}

}  // namespace vexo
