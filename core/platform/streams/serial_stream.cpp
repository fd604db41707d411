#include "core/platform/streams/serial_stream.h"

#include <QFile>

// The kernel's own terminal settings take any baud rate; those of <termios.h> only a fixed list.
#include <asm/termbits.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>

#include <climits>
#include <cstdlib>

namespace vexo {
namespace {

constexpr int kOpenFlags = O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
constexpr int kPseudoTerminalBaudRate = 9600;

bool MakeRaw(const Descriptor& line, int baudRate)
{
    termios2 settings = {};
    settings.c_cflag = CS8 | CREAD | CLOCAL | BOTHER;
    settings.c_ispeed = static_cast<speed_t>(baudRate);
    settings.c_ospeed = settings.c_ispeed;
    // With 0, a read that finds nothing would look like the end of the stream.
    settings.c_cc[VMIN] = 1;
    return ::ioctl(line.Number(), TCSETS2, &settings) == 0;
}

}  // namespace

QString DefaultSerialDevice(int port)
{
    return QStringLiteral("/dev/ttyS%1").arg(port - 1);
}

ByteStream OpenSerial(const QString& device, int baudRate)
{
    // The reason names the device: the link names only the number of the port.
    const auto failed = [&device](const QString& reason) {
        return ByteStream::Failed(reason + ": " + device);
    };
    Descriptor line(::open(QFile::encodeName(device).constData(), kOpenFlags));
    if (!line.IsOpen())
        return failed(qt_error_string(errno));
    if (::flock(line.Number(), LOCK_EX | LOCK_NB) != 0)
        return failed(QStringLiteral("The port is in use"));
    if (!MakeRaw(line, baudRate))
        return failed(qt_error_string(errno));
    ::ioctl(line.Number(), TCFLSH, TCIFLUSH);
    return {std::move(line), ByteStream::Kind::Terminal};
}

bool SetBaudRate(const ByteStream& line, int baudRate)
{
    return MakeRaw(line.Handle(), baudRate);
}

PseudoTerminal OpenPseudoTerminal()
{
    Descriptor master(::posix_openpt(kOpenFlags));
    char path[PATH_MAX] = {};
    if (!master.IsOpen() || ::unlockpt(master.Number()) != 0 ||
        ::ptsname_r(master.Number(), path, sizeof path) != 0)
        return {};
    Descriptor device(::open(path, kOpenFlags));
    if (!MakeRaw(device, kPseudoTerminalBaudRate))
        return {};
    return {{std::move(master), ByteStream::Kind::Terminal}, QFile::decodeName(path), std::move(device)};
}

}  // namespace vexo
