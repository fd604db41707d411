#include "server/relay/relay.h"
#include "server/relay/socket_thread.h"
#include "server/relay/trace_log.h"
#include "tests/server/support/flood.h"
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

/// Controllers that answer each request with the request itself, each on a thread of its own until this ends.
class Echoes
{
public:
    ~Echoes()
    {
        m_stop.Raise();
        for (std::thread& echo : m_threads)
            echo.join();
    }
    void Serve(Peer& controller)
    {
        m_threads.emplace_back([this, peer = &controller] { peer->Echo(m_stop); });
    }

private:
    WaitSignal m_stop;
    std::vector<std::thread> m_threads;
};

TEST(RelayThread, AFloodThatRedialsFromOneAddressCannotLockOutControllersFromOthers)
{
    TraceLog log;
    CSocketThread relay(log);
    ASSERT_TRUE(relay.Start({0, 0, "127.0.0.1"}));
    const int port = relay.Options().controllerPort;
    Peer station(relay.Options().scadaPort);
    const auto isServed = [&](std::uint8_t address) {
        const Frame request{address, Function::ReadCoils, "ping"};
        station.Send(request);
        return station.Receive() == request;
    };
    // From the address of the flood, and confirmed before it begins.
    Peer confirmed = Peer::DialIn(port, 3);
    ASSERT_EQ(station.Receive(), (Frame{3, Function::Upload}));
    // It answers the relay's question, and says nothing before.
    std::optional<Peer> asked;
    Echoes echoes;
    echoes.Serve(confirmed);

    {
        RedialingFlood flood(port, 300);
        ASSERT_TRUE(WaitFor([&] { return flood.Dials() > 2 * Relay::kControllerSlots; }));
        asked = Peer::From("127.0.0.2", port);
        const std::optional<Frame> question = asked->ReceiveWithin(std::chrono::seconds(3));
        ASSERT_TRUE(question);
        EXPECT_EQ(question->function, Function::ConfirmAddress);
        asked->Send({5, Function::ConfirmAddress, Hex("01 05"), question->transaction});
        echoes.Serve(*asked);
        EXPECT_TRUE(isServed(5));
        EXPECT_TRUE(isServed(3));
        EXPECT_GT(flood.Dials(), 2 * Relay::kControllerSlots + 1000) << "the flood went on meanwhile";
    }
    EXPECT_TRUE(isServed(5));
    EXPECT_TRUE(isServed(3));
    const QByteArray logged = log.DrainLog(1000).join();
    EXPECT_TRUE(logged.contains("all plc slots are taken, close 127.0.0.1 at ")) << logged.data();
    EXPECT_FALSE(logged.contains("close 127.0.0.2")) << logged.data();
    relay.Stop();
}

TEST(RelayThread, AFloodThatRedialsFromOneAddressCannotCutAStationFromAnother)
{
    TraceLog log;
    CSocketThread relay(log);
    ASSERT_TRUE(relay.Start({0, 0, "127.0.0.1"}));
    const int port = relay.Options().scadaPort;
    Peer controller = Peer::DialIn(relay.Options().controllerPort, 1);
    Echoes echoes;
    echoes.Serve(controller);

    // Twice the places, so that each one that is closed has another waiting to take its place. It dials some
    // tens of thousands of times a second.
    RedialingFlood flood(port, 2 * Relay::kScadaSlots, 5'000'000);
    ASSERT_TRUE(WaitFor([&] { return flood.Dials() > 4 * Relay::kScadaSlots; }));
    // It polls once a second, and so is silent longer than any connection of the flood.
    constexpr int kReads = 12;
    Peer station = Peer::From("127.0.0.3", port);
    int served = 0;
    int dials = 0;
    for (int read = 0; read < kReads; ++read) {
        if (!station.IsOpen())
            station = Peer::From("127.0.0.3", port);
        const Frame request{1, Function::ReadHoldingRegisters, Hex("00 00 00 0A"),
                            static_cast<std::uint16_t>(read)};
        station.Send(request);
        served += station.Receive() == request ? 1 : 0;
        dials = flood.Dials();
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    EXPECT_EQ(served, kReads);
    EXPECT_GT(flood.Dials(), dials) << "the flood went on to the end";
    relay.Stop();
    QByteArray logged;
    for (QByteArrayList lines = log.DrainLog(10'000); !lines.isEmpty(); lines = log.DrainLog(10'000))
        logged += lines.join();
    EXPECT_TRUE(logged.contains("all app slots are taken, close 127.0.0.1 at "));
    EXPECT_FALSE(logged.contains("close 127.0.0.3"));
}

}  // namespace
}  // namespace vexo
