#include "server/relay/relay.h"
#include "server/relay/socket_thread.h"
#include "server/relay/trace_log.h"
#include "tests/server/support/peer.h"
#include "tests/support/test_support.h"

namespace vexo {
namespace {

using modbus::Frame;
using modbus::Function;

TEST(RelayThread, ConnectionsThatNeverConfirmCannotLockAControllerOut)
{
    TraceLog log;
    CSocketThread relay(log);
    ASSERT_TRUE(relay.Start({0, 0, "127.0.0.1"}));
    Peer station(relay.Options().scadaPort);
    std::vector<Peer> mute;
    for (int slot = 0; slot < Relay::kControllerSlots; ++slot)
        mute.emplace_back(relay.Options().controllerPort);

    WaitSignal stop;
    Peer newcomer = Peer::DialIn(relay.Options().controllerPort, 7);
    std::thread echo([&] { newcomer.Echo(stop); });
    EXPECT_EQ(station.Receive(), (Frame{7, Function::Upload}));
    const Frame request{7, Function::ReadCoils, "ping"};
    station.Send(request);
    EXPECT_EQ(station.Receive(), request);
    stop.Raise();
    echo.join();

    EXPECT_FALSE(mute[0].Receive());
    const QByteArray logged = log.DrainLog(1000).join();
    EXPECT_TRUE(logged.contains("all plc slots are taken, close 127.0.0.1 at 0, unconfirmed for "))
        << logged.data();
    relay.Stop();
}

}  // namespace
}  // namespace vexo
