#include "core/platform/end_signals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>

namespace vexo {
namespace {

constexpr std::array kEndingSignals{SIGTERM, SIGHUP, SIGINT};

/// The handler writes to the first, the main thread reads from the second.
int g_sockets[2] = {-1, -1};
std::array<struct sigaction, kEndingSignals.size()> g_previous{};
std::array<bool, kEndingSignals.size()> g_isHandled{};

/// Only async-signal-safe calls here: one byte, the signal's number, goes into the socket. Should the
/// socket be full, signals are pending already and the byte is not missed.
void WriteSignalNumber(int number)
{
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = write(g_sockets[0], &byte, 1);
    errno = savedErrno;
}

}  // namespace

EndSignals::EndSignals(QObject* parent)
    : QObject(parent)
{
    if (g_sockets[0] >= 0)
        qFatal("Only one EndSignals may exist at a time.");
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, g_sockets) != 0) {
        qWarning("The program cannot take its ending signals: %s", strerror(errno));
        g_sockets[0] = g_sockets[1] = -1;
        return;
    }
    m_notifier = new QSocketNotifier(g_sockets[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &EndSignals::ReadPending);

    struct sigaction action {
    };
    action.sa_handler = WriteSignalNumber;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < kEndingSignals.size(); ++i) {
        sigaction(kEndingSignals[i], nullptr, &g_previous[i]);
        g_isHandled[i] = g_previous[i].sa_handler != SIG_IGN;
        if (g_isHandled[i])
            sigaction(kEndingSignals[i], &action, nullptr);
    }
}

EndSignals::~EndSignals()
{
    if (g_sockets[0] < 0)
        return;
    for (size_t i = 0; i < kEndingSignals.size(); ++i) {
        if (g_isHandled[i])
            sigaction(kEndingSignals[i], &g_previous[i], nullptr);
    }
    delete m_notifier;
    for (int& socket : g_sockets) {
        close(socket);
        socket = -1;
    }
}

void EndSignals::ReadPending()
{
    unsigned char byte = 0;
    while (read(g_sockets[1], &byte, 1) == 1)
        emit Received(byte);
}

}  // namespace vexo
