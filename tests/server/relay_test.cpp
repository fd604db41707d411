#include "core/platform/clock.h"
#include "server/relay/trace_log.h"
#include "tests/server/recorded_link.h"
#include "tests/support/test_support.h"

namespace vexo {
namespace {

using End = std::shared_ptr<FarEnd>;
using Frames = QByteArrayList;

const QByteArray kConfirmation = Hex("00 00 00 00 00 02 FF 70");

QByteArray Frame(std::uint16_t transaction, std::uint8_t station, int function, const QByteArray& data = "ab")
{
    return modbus::Encode(modbus::Framing::Tcp,
                          {station, static_cast<modbus::Function>(function), data, transaction});
}

class RelayRules : public testing::Test
{
protected:
    End Client() { return RecordedLink::Connect(m_relay, RelaySide::Scada); }
    End Stranger(const QString& peer = "10.0.0.1")
    {
        return RecordedLink::Connect(m_relay, RelaySide::Controller, peer);
    }
    End Controller(std::uint8_t address, const QString& peer = "10.0.0.1")
    {
        End controller = Stranger(peer);
        Say(controller, Frame(0, address, 139));
        controller->Take();
        return controller;
    }
    void Say(const End& end, const QByteArray& bytes) { m_relay.OnReceive(end->id, bytes); }
    void Pass(int milliseconds)
    {
        m_clock.Advance(milliseconds);
        m_relay.Scan();
    }
    QByteArray Logged() { return m_log.DrainLog(1000).join(); }

    ManualClock m_clock;
    TraceLog m_log;
    RelayStatus m_status;
    Relay m_relay{m_log, false, [this](const RelayStatus& status) { m_status = status; }};
};

TEST_F(RelayRules, AsksForTheAddressAndRoutesNothingBefore)
{
    const End client = Client();
    const End controller = Stranger();
    Say(client, Frame(1, 0, 3));
    Pass(1499);
    EXPECT_EQ(controller->Take(), Frames());
    EXPECT_TRUE(Logged().endsWith("no connected,remove it\r\n"));
    Pass(1);
    EXPECT_EQ(controller->Take(), Frames{kConfirmation});

    Say(controller, Frame(0, 9, 112, Hex("01 05")));
    EXPECT_EQ(m_status, (RelayStatus{{"10.0.0.1"}, 1, {5}}));
    EXPECT_EQ(client->Take(), Frames());
    Say(client, Frame(2, 5, 3));
    EXPECT_EQ(controller->Take(), Frames{Frame(2, 5, 3)});
}

TEST_F(RelayRules, ClosesAControllerThatLeavesThreeRequestsUnconfirmed)
{
    const End controller = Stranger();
    Pass(1500);
    Say(controller, Frame(0, 255, 112 + 0x80));
    for (const int step : {10'000, 10'000, 9'999})
        Pass(step);
    EXPECT_EQ(controller->Take(), Frames(3, kConfirmation));
    EXPECT_TRUE(controller->isOpen);
    Pass(1);
    EXPECT_FALSE(controller->isOpen);
}

TEST_F(RelayRules, AnUploadConfirmsIsAcknowledgedAndReachesAllWithoutEndingTheRequest)
{
    const End first = Client();
    const End second = Client();
    const End controller = Stranger();
    const QByteArray upload = Hex("12 34 56 78 00 03 07 8B 00");
    const QByteArray acknowledgement = Hex("12 34 56 78 00 02 07 8B");
    Pass(1500);
    Say(controller, upload);
    Say(second, Frame(1, 7, 3));
    Say(controller, upload + Frame(1, 7, 3, "reply"));

    EXPECT_EQ(controller->Take(), (Frames{kConfirmation, acknowledgement, Frame(1, 7, 3), acknowledgement}));
    EXPECT_EQ(first->Take(), (Frames{upload, upload}));
    EXPECT_EQ(second->Take(), (Frames{upload, upload, Frame(1, 7, 3, "reply")}));
}

TEST_F(RelayRules, OnlyAReplyARefusalOrTheTimeOutEndsARequest)
{
    const End controller = Controller(5);
    const End first = Client();
    const End second = Client();
    Say(first, Frame(1, 5, 6) + Frame(2, 5, 3));
    Say(second, Frame(3, 5, 3));
    Say(controller, Frame(1, 5, 3) + Frame(1, 6, 6) + Frame(1, 6, 0x86) + Frame(1, 5, 0x83));
    Pass(9'999);
    EXPECT_EQ(controller->Take(), Frames{Frame(1, 5, 6)});

    Say(controller, Frame(1, 5, 0x86));
    Pass(10'000);
    EXPECT_EQ(controller->Take(), (Frames{Frame(2, 5, 3), Frame(3, 5, 3)}));
    Say(controller, Frame(2, 5, 3, "late") + Frame(3, 5, 3, "own"));
    EXPECT_EQ(first->Take(), Frames{Frame(1, 5, 0x86)});
    EXPECT_EQ(second->Take(), Frames{Frame(3, 5, 3, "own")});

    Say(controller, Frame(3, 5, 3, "unasked"));
    EXPECT_EQ(first->Take(), Frames());
    EXPECT_EQ(second->Take(), Frames{Frame(3, 5, 3, "unasked")});
}

TEST_F(RelayRules, ReassemblesFramesOfAnySizeHoweverTheyAreCut)
{
    const End controller = Controller(5);
    const End client = Client();
    const Frames frames = {Frame(1, 5, 16, QByteArray(252, 'x')), Frame(2, 5, 3, {}), Frame(3, 5, 3)};
    const QByteArray stream = frames.join();
    for (const qsizetype piece : {1, 7, 261, 1000}) {
        for (const End& end : {client, controller}) {
            for (qsizetype offset = 0; offset < stream.size(); offset += piece)
                Say(end, stream.mid(offset, piece));
        }
        EXPECT_EQ(controller->Take(), frames) << piece;
        EXPECT_EQ(client->Take(), frames) << piece;
    }
}

TEST_F(RelayRules, ClosesOnlyThePeerThatSendsNoFramesOrStopsReading)
{
    const End controller = Controller(5);
    const End client = Client();
    for (const char* header : {"00 00 00 00 00 01", "00 00 00 00 00 FF", "00 00 00 00 01 06"}) {
        for (const End& end : {Client(), Stranger()}) {
            Say(end, Hex(header));
            EXPECT_FALSE(end->isOpen) << header;
        }
    }
    const End stalled = Client();
    stalled->isStalled = true;
    Say(controller, Frame(0, 5, 139));
    EXPECT_FALSE(stalled->isOpen);
    EXPECT_EQ(m_status, (RelayStatus{{"10.0.0.1"}, 1, {5}}));
}

TEST_F(RelayRules, NothingReachesTheNextConnectionInASlot)
{
    const End controller = Controller(5);
    const End leaver = Client();
    Say(leaver, Frame(1, 5, 6) + Frame(2, 5, 6));
    m_relay.OnClose(leaver->id);
    const End client = Client();
    ASSERT_EQ(client->id.slot, leaver->id.slot);
    Say(client, Frame(3, 5, 6) + Frame(4, 5, 6));
    Say(controller, Frame(1, 5, 6));
    EXPECT_EQ(client->Take(), Frames());
    EXPECT_EQ(controller->Take(), (Frames{Frame(1, 5, 6), Frame(3, 5, 6)}));

    m_relay.OnClose(controller->id);
    EXPECT_EQ(m_status, (RelayStatus{{"10.0.0.1"}, 0, {}}));
    const End next = Controller(5);
    m_relay.OnClose(controller->id);
    Pass(20'000);
    EXPECT_TRUE(next->isOpen);
    EXPECT_EQ(next->Take(), Frames());
}

TEST_F(RelayRules, ANewControllerEvictsTheOldOneOfItsAddress)
{
    const End old = Controller(5);
    const End other = Controller(6);
    const End renewed = Controller(5);
    EXPECT_FALSE(old->isOpen);
    EXPECT_EQ(m_status.confirmedAddresses, (QList<int>{6, 5}));
    EXPECT_TRUE(Logged().contains("the address 5 is confirmed\r\nthe address 5 have sample,delete at 0\r\n"));
}

TEST_F(RelayRules, AControllerThatTakesAnotherAddressGetsNothingThatWaitedForTheOld)
{
    const End controller = Controller(5);
    const End client = Client();
    Say(client, Frame(1, 5, 6) + Frame(2, 5, 6));
    Say(controller, Frame(9, 7, 139));
    Pass(10'000);
    Say(client, Frame(3, 5, 6) + Frame(4, 7, 6));
    EXPECT_EQ(controller->Take(), (Frames{Frame(1, 5, 6), Hex("00 09 00 00 00 02 07 8B"), Frame(4, 7, 6)}));
    EXPECT_EQ(m_status.confirmedAddresses, QList<int>{7});
}

TEST_F(RelayRules, AFloodingClientFillsOnlyItsOwnShareOfTheQueue)
{
    const End controller = Controller(5);
    const End flooder = Client();
    const End client = Client();
    Say(flooder, Frame(1, 5, 3).repeated(1000));
    Say(client, Frame(2, 5, 3));
    for (qsizetype next = 0; next < controller->received.size(); ++next)
        Say(controller, QByteArray(controller->received[next]));
    EXPECT_EQ(flooder->received.size(), 128);
    EXPECT_EQ(client->Take(), Frames{Frame(2, 5, 3)});
}

TEST_F(RelayRules, WhenAllClientSlotsAreTakenTheLongestSilentGivesWay)
{
    std::vector<End> clients;
    for (int slot = 0; slot < Relay::kScadaSlots; ++slot) {
        clients.push_back(Client());
        Pass(100);
    }
    const End controller = Controller(5);
    Say(clients[0], Frame(1, 5, 3));  // the oldest has spoken, so the second is silent longest
    Say(controller, Frame(1, 5, 3));
    clients[0]->Take();
    m_log.ResetLog();

    const End newcomer = Client();
    EXPECT_EQ(newcomer->id.slot, 1);
    EXPECT_FALSE(clients[1]->isOpen);
    EXPECT_EQ(std::count_if(clients.begin(), clients.end(), [](const End& end) { return end->isOpen; }), 9);
    EXPECT_EQ(Logged(),
              "all app slots are taken, close 10.0.0.1 at 1, silent for 900 ms, 10 from its host\r\n");
    Say(newcomer, Frame(2, 5, 3));
    Say(controller, Frame(2, 5, 3));
    EXPECT_EQ(newcomer->Take(), Frames{Frame(2, 5, 3)});

    const End nextOne = Client();
    EXPECT_EQ(nextOne->id.slot, 2) << "the newcomer has spoken since";

    // Within one millisecond, the order of events still tells who has been silent longest.
    Say(clients[3], Frame(3, 9, 3));
    Say(clients[4], Frame(4, 9, 3));
    for (const int slot : {5, 6, 7, 8, 9, 0, 1, 2, 3})
        EXPECT_EQ(Client()->id.slot, slot);
}

TEST_F(RelayRules, WhenAllClientSlotsAreTakenTheHostThatHoldsTheMostGivesWayFirst)
{
    const auto from = [this](const char* host) {
        return RecordedLink::Connect(m_relay, RelaySide::Scada, host);
    };
    // The stations have been silent longest, as each waits between its polls.
    const End station = from("10.0.0.3");
    const End other = from("::ffff:10.0.0.4");
    Pass(900);
    std::vector<End> flood;
    for (int slot = 2; slot < Relay::kScadaSlots; ++slot)
        flood.push_back(Client());
    m_log.ResetLog();
    for (std::size_t dial = 0; dial < 3 * flood.size(); ++dial) {
        End& oldest = flood[dial % flood.size()];
        const End newcomer = Client();
        EXPECT_FALSE(oldest->isOpen) << dial;
        oldest = newcomer;
    }
    EXPECT_TRUE(station->isOpen && other->isOpen);
    EXPECT_TRUE(
        Logged().startsWith("all app slots are taken, close 10.0.0.1 at 2, silent for 0 ms, 8 from its "
                            "host\r\n"));

    // Of hosts that hold as many, the connection of theirs that has been silent longest.
    for (std::size_t index = 0; index < flood.size(); ++index) {
        m_relay.OnClose(flood[index]->id);
        flood[index] = index < 4 ? Client() : from(index < 7 ? "10.0.0.4" : "10.0.0.5");
    }
    from("10.0.0.6");
    EXPECT_FALSE(other->isOpen);
    EXPECT_TRUE(station->isOpen);
    EXPECT_TRUE(std::all_of(flood.begin(), flood.end(), [](const End& end) { return end->isOpen; }));
}

TEST_F(RelayRules, WhenAllControllerSlotsAreTakenTheLongestUnconfirmedGivesWayButNoConfirmedOne)
{
    std::vector<End> controllers{Stranger()};
    Pass(100);
    for (int address = 1; address < Relay::kControllerSlots - 1; ++address)
        controllers.push_back(Controller(static_cast<std::uint8_t>(address)));
    controllers.push_back(Stranger());
    Say(controllers[0], Frame(1, 9, 3));  // what is not a confirmation keeps no one in
    Pass(900);
    m_log.ResetLog();

    const End first = Stranger();
    EXPECT_EQ(first->id.slot, 0);
    EXPECT_FALSE(controllers[0]->isOpen);
    EXPECT_EQ(Logged(), "all plc slots are taken, close 10.0.0.1 at 0, unconfirmed for 1000 ms, "
                        "2 unconfirmed from its host\r\n"
                        "one plc login,wait for confirm......\r\n");

    // The oldest connection without an address goes first, wherever its slot is.
    const End second = Stranger();
    EXPECT_EQ(second->id.slot, 255);
    EXPECT_FALSE(controllers[255]->isOpen);
    const End third = Stranger();
    EXPECT_EQ(third->id.slot, 0);
    EXPECT_FALSE(first->isOpen);

    // Each address is held by one connection at most, and 0 by none, so one place always stays for newcomers.
    Say(second, Frame(0, 255, 139));
    Say(third, Frame(0, 254, 139));
    EXPECT_FALSE(controllers[254]->isOpen);
    const End fourth = Stranger();
    EXPECT_EQ(fourth->id.slot, 254);
    const End fifth = Stranger();
    EXPECT_EQ(fifth->id.slot, 254);
    EXPECT_FALSE(fourth->isOpen);
    EXPECT_TRUE(second->isOpen && third->isOpen);
    EXPECT_TRUE(std::all_of(controllers.begin() + 1, controllers.end() - 2,
                            [](const End& end) { return end->isOpen; }));
    EXPECT_EQ(m_status.confirmedAddresses.size(), Relay::kControllerSlots - 1);
}

TEST_F(RelayRules, TheBroadcastAddressConfirmsNoController)
{
    const End client = Client();
    for (const QByteArray& claim : {Frame(0, 0, 139), Hex("00 00 00 00 00 04 09 70 01 00")}) {
        const End controller = Stranger();
        Pass(1500);
        controller->Take();
        m_log.ResetLog();
        Say(controller, claim);
        EXPECT_FALSE(controller->isOpen) << claim.toHex(' ').data();
        EXPECT_EQ(controller->Take(), Frames());
        EXPECT_EQ(Logged(), "the address 0 of 10.0.0.1 is refused,close it\r\n");
    }
    const End renamed = Controller(5);
    Say(renamed, Frame(0, 0, 139));
    EXPECT_FALSE(renamed->isOpen);
    EXPECT_EQ(client->Take(), Frames{Frame(0, 5, 139)});
    EXPECT_EQ(m_status.confirmedAddresses, QList<int>());
}

TEST_F(RelayRules, OfTheUnconfirmedTheHostThatHoldsTheMostGivesWayFirst)
{
    // An IPv4 host is the same when its address comes mapped into IPv6.
    const std::vector<End> strangers{Stranger("10.0.0.2"), Stranger("10.0.0.3"),        Stranger("10.0.0.3"),
                                     Stranger("10.0.0.1"), Stranger("::ffff:10.0.0.1"), Stranger("10.0.0.1")};
    for (int address = 1; address <= Relay::kControllerSlots - 6; ++address)
        Controller(static_cast<std::uint8_t>(address), "10.0.0.4");
    Pass(500);
    m_log.ResetLog();
    const End first = Stranger("10.0.0.2");
    EXPECT_EQ(first->id.slot, 3);
    EXPECT_EQ(Logged(), "all plc slots are taken, close 10.0.0.1 at 3, unconfirmed for 500 ms, "
                        "3 unconfirmed from its host\r\n"
                        "one plc login,wait for confirm......\r\n");

    // Of hosts that hold as many, the one whose oldest has waited longest.
    const struct {
        const char* newcomer;
        int closedSlot;
    } rounds[] = {{"10.0.0.5", 0}, {"10.0.0.5", 1}, {"10.0.0.5", 4}, {"10.0.0.6", 0}, {"10.0.0.6", 1}};
    std::vector<End> newcomers;
    for (const auto& round : rounds) {
        newcomers.push_back(Stranger(round.newcomer));
        EXPECT_EQ(newcomers.back()->id.slot, round.closedSlot) << round.newcomer;
    }
    EXPECT_TRUE(first->isOpen && strangers[2]->isOpen && strangers[5]->isOpen);
    EXPECT_EQ(std::count_if(strangers.begin(), strangers.end(), [](const End& end) { return end->isOpen; }),
              2);
    EXPECT_EQ(m_status.confirmedAddresses.size(), Relay::kControllerSlots - 6);
}

TEST(RelayTrace, ShowsSocketsOnlyWhenSwitchedOnAndNeverAPassword)
{
    const ManualClock clock;
    const QByteArray line = ",length:0010,data: 00 01 00 00 00 04 05 66 ** ** 2024-01-02 03:04:05 0000\r\n";
    for (const bool tracesSockets : {false, true}) {
        TraceLog log;
        Relay relay(log, tracesSockets, [](const RelayStatus&) {});
        const End controller = RecordedLink::Connect(relay, RelaySide::Controller);
        relay.OnReceive(controller->id, Frame(0, 5, 139));
        log.ResetLog();
        relay.OnReceive(RecordedLink::Connect(relay, RelaySide::Scada)->id, Frame(1, 5, 102));

        const QByteArray moved = "move data to plc socket send list" + line;
        EXPECT_EQ(log.DrainLog(10),
                  tracesSockets ? (Frames{"scada socket::receive:" + line, moved, "Socket::Send:" + line})
                                : Frames{moved});
    }
}

TEST(RelayTrace, KeepsTheNewestWholeLinesWhateverTheirLength)
{
    TraceLog log(1000);
    const QByteArray longLine(990, 'x');
    for (const QByteArray& text : {QByteArray("the oldest"), longLine, QByteArray("new\r\n")})
        log.TraceText(text);
    EXPECT_EQ(log.DrainLog(10), (Frames{longLine + '\n', "new\r\n"}));
}

TEST(RelayTrace, KeepsEveryByteOfLinesThatWrapRoundItsStore)
{
    // Lines of many lengths end at every place in a store of a prime size, and some are taken between.
    constexpr qsizetype kCapacity = 97;
    TraceLog log(kCapacity);
    Frames traced;
    Frames drained;
    for (int number = 0; number < 300; ++number) {
        traced.append(QByteArray::number(number) + ':' + QByteArray(number % 13, 'a' + number % 26) + '\n');
        log.TraceText(traced.back());
        if (number % 50 == 49)
            drained += log.DrainLog(3);
    }
    // The newest lines that fit are left, after those that were taken.
    Frames kept;
    for (qsizetype index = traced.size() - 1, size = 0;
         index >= 0 && (size += traced[index].size()) <= kCapacity; --index)
        kept.prepend(traced[index]);
    drained += log.DrainLog(1000);

    EXPECT_EQ(drained.mid(drained.size() - kept.size()), kept);
    for (const QByteArray& line : drained)
        EXPECT_TRUE(traced.contains(line)) << line.toStdString();
}

}  // namespace
}  // namespace vexo
