#include "examples/simulator/simulator.h"
#include "examples/simulator/tank_process.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace vexo {
namespace {

using namespace std::chrono_literals;

constexpr auto kProcessStep = 50ms;
constexpr auto kUploadPeriod = 1s;

void Say(const QString& line)
{
    std::puts(qPrintable(line));
    std::fflush(stdout);
}

int Fail(const QString& reason)
{
    std::fprintf(stderr, "vexoSimulator: %s\n", qPrintable(reason));
    return EXIT_FAILURE;
}

std::optional<std::uint16_t> ParsePort(const QString& text)
{
    bool ok = false;
    const std::uint16_t port = text.toUShort(&ok);
    return ok ? std::optional(port) : std::nullopt;
}

void DescribeOptions(QCommandLineParser& options)
{
    options.setApplicationDescription("A simulated controller that runs the tank of the example plant.");
    options.addHelpOption();
    options.addOptions({
        {"port", "Listen on this TCP port; 0 lets the system choose. Default: 15020.", "port", "15020"},
        {"bind", "Listen on this IPv4 address. Default: 127.0.0.1.", "address", "127.0.0.1"},
        {"serial", "Instead of listening, create a serial device and print its path."},
        {"relay", "Instead of listening, dial in to the controller port of a relay.", "host:port"},
        {"protocol", "Modbus-TCP (the default), Modbus-RTU or Modbus-ASCII.", "name", "Modbus-TCP"},
        {"address", "The station address, 1 to 255. Default: 1.", "station", "1"},
        {"password", "The parameter password. Default: none.", "text"},
        {"upload", "Upload the inputs every second under this communication ID.", "id"},
    });
}

/// Returns why the line could not be opened, or an empty text.
QString OpenLine(Simulator& simulator, const QCommandLineParser& options)
{
    if (options.isSet("serial")) {
        const QString path = simulator.OpenSerialDevice();
        if (path.isEmpty())
            return "cannot create a serial device";
        Say("serial device " + path);
    } else if (options.isSet("relay")) {
        const QString relay = options.value("relay");
        const QString host = relay.section(':', 0, -2);
        const auto port = ParsePort(relay.section(':', -1));
        if (!port || !relay.contains(':'))
            return "the relay must be given as host:port";
        simulator.DialIn(host, *port);
        Say("dialling " + relay);
    } else {
        const auto wanted = ParsePort(options.value("port"));
        const std::uint16_t port = wanted ? simulator.Listen(*wanted, options.value("bind")) : 0;
        if (port == 0)
            return "cannot listen on " + options.value("bind") + ':' + options.value("port");
        Say("listening on port " + QString::number(port));
    }
    return {};
}

int Run(const QCommandLineParser& options)
{
    const auto framing = modbus::FramingOfProtocol(options.value("protocol"));
    if (!framing)
        return Fail("unknown protocol " + options.value("protocol"));
    const int address = options.value("address").toInt();
    if (address < 1 || address > UINT8_MAX)
        return Fail("the station address must be 1 to 255");
    const auto station = static_cast<std::uint8_t>(address);

    Simulator simulator(*framing, station);
    simulator.Controller().SetPassword(options.value("password").toUtf8());
    TankProcess tank(simulator.Controller());
    if (const QString failure = OpenLine(simulator, options); !failure.isEmpty())
        return Fail(failure);

    QTimer process;
    process.callOnTimeout([&] { tank.Advance(kProcessStep); });
    process.start(kProcessStep);

    QTimer upload;
    upload.callOnTimeout([&] {
        simulator.Send(UploadFrame(station, options.value("upload").toUtf8(), tank.UploadRegisters()));
    });
    if (options.isSet("upload"))
        upload.start(kUploadPeriod);
    return QCoreApplication::exec();
}

}  // namespace
}  // namespace vexo

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    QCommandLineParser options;
    vexo::DescribeOptions(options);
    options.process(application);
    return vexo::Run(options);
}
