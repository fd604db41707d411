#include "core/net/sockets/listener.h"
#include "core/net/transport/kernel_socket.h"
#include "core/net/transport/socket_thread.h"
#include "tests/core/net/loopback.h"

namespace vexo {
namespace {

PacketPtr Packet(const QByteArray& bytes, int appId = 0)
{
    auto packet = std::make_unique<CKernelSocketDataObj>();
    packet->SetData(bytes);
    packet->SetAppID(appId);
    return packet;
}

/// What is logged while it exists, from any thread.
class LoggedLines : public Journal
{
public:
    LoggedLines()
        : m_previous(qInstallMessageHandler(&Take))
    {
        s_current = this;
    }
    ~LoggedLines()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    Q_DISABLE_COPY_MOVE(LoggedLines)

private:
    static void Take(QtMsgType, const QMessageLogContext&, const QString& text)
    {
        s_current.load()->Add(text);
    }

    static inline std::atomic<LoggedLines*> s_current;
    QtMessageHandler m_previous;
};

class Server : public CKernelSocketThread
{
public:
    Server()
    {
        SetPort_App(0);
        EXPECT_TRUE(StartServer());
    }
    ~Server() override { End(); }

    bool GetsClients(int count) const
    {
        return WaitFor([&] { return GetAppCount() == count; });
    }

    Journal journal;
    std::atomic<qsizetype> receivedBytes = 0;

private:
    void AddDataToFrame(PacketList packets, int socketId) override
    {
        receivedBytes += packets.at(0)->GetData().size();
        journal.Add(QString("%1 from %2").arg(QString(packets.at(0)->GetData())).arg(socketId));
    }
    void SetConnectInfo_App(const QString& text) override { journal.Add(text); }
};

TEST(KernelSocket, ASilentPeerGetsAPacketThreeTimesAndCausesOneReport)
{
    CKernelSocketConnect socket;
    int reports = 0;
    QObject::connect(&socket, &CKernelSocketConnect::NoReply, [&] { ++reports; });
    Listener listener([&](qintptr descriptor) { socket.Attach(descriptor); });
    ASSERT_TRUE(listener.Listen(0, 1));
    Peer peer(listener.serverPort());
    ASSERT_TRUE(WaitFor([&] { return socket.IsConnect(); }));

    ManualClock clock;
    socket.SetNeedRepeat(true);
    socket.AddData_Write(Packet("ask"));
    socket.AddData_Write(Packet("next"));
    for (int send = 1; send <= 3; ++send) {
        socket.SendOut();
        clock.Advance(4999);
        socket.SendOut();
        EXPECT_EQ(peer.Take(3), "ask");
        EXPECT_EQ(reports, 0);
        clock.Advance(1);
    }
    socket.SendOut();
    socket.SendOut();
    EXPECT_EQ(peer.Take(4), "next");
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(socket.GetData_Error().at(0)->GetData(), "ask");
    EXPECT_EQ(socket.GetWriteData(), "next");
    EXPECT_EQ(socket.GetWriteAppID(), 0);
}

TEST(KernelSocket, APacketCopiesItsAddressingButNotItsDelivery)
{
    CKernelSocketDataObj packet;
    ASSERT_TRUE(packet.SetData("abc"));
    packet.SetAppID(3);
    packet.SetDevID(7);
    packet.SetConfirm(true);
    packet.SetNeedRead(false);
    packet.Select(true);
    for (int send = 0; send < CKernelSocketDataObj::kMaxSends; ++send)
        packet.IncSendCount();
    EXPECT_FALSE(packet.SetData(QByteArray(CKernelSocketDataObj::kMaxSize + 1, 'x')));
    EXPECT_FALSE(packet.SetData({}));

    const PacketPtr copy = packet.Clone();
    EXPECT_EQ(copy->GetData(), "abc");
    EXPECT_EQ(copy->GetAppID(), 3);
    EXPECT_EQ(copy->GetDevID(), 7);
    EXPECT_TRUE(copy->IsConfirm());
    EXPECT_FALSE(copy->IsNeedRead());
    EXPECT_FALSE(copy->IsSelected());
    EXPECT_TRUE(copy->IsCanRepeat());
    EXPECT_FALSE(packet.IsCanRepeat());
}

TEST(KernelSocket, ConnectsOutAndLearnsOfTheServersEnd)
{
    Server server;
    CKernelSocketConnect client;
    QByteArray received;
    int closes = 0;
    QObject::connect(&client, &CKernelSocketConnect::Received,
                     [&] { received += client.GetData().at(0)->GetData(); });
    QObject::connect(&client, &CKernelSocketConnect::Closed, [&] { ++closes; });
    client.Connect("127.0.0.1", static_cast<quint16>(server.GetPort_App()));
    ASSERT_TRUE(server.GetsClients(1));
    server.SendToAll("news");
    EXPECT_TRUE(WaitFor([&] { return received == "news"; }));

    server.StopServer();
    EXPECT_TRUE(WaitFor([&] { return closes == 1; }));
    client.Connect("127.0.0.1", static_cast<quint16>(server.GetPort_App()));
    EXPECT_TRUE(WaitFor([&] { return closes == 2; }));
}

TEST(SocketThread, ABroadcastReachesThreeClients)
{
    Server server;
    EXPECT_FALSE(server.SendToAll("unheard"));
    Peer peers[] = {Peer(server.GetPort_App()), Peer(server.GetPort_App()), Peer(server.GetPort_App())};
    ASSERT_TRUE(server.journal.Gets("127.0.0.1<>127.0.0.1<>127.0.0.1<>"));

    EXPECT_FALSE(server.SendToAll(QByteArray(4096, 'x')));
    EXPECT_TRUE(server.SendToAll(QByteArray(4095, 'y')));
    for (Peer& peer : peers)
        EXPECT_EQ(peer.Take(4095), QByteArray(4095, 'y'));

    peers[0].Send(QByteArray(10'000, 'z'));
    EXPECT_TRUE(WaitFor([&] { return server.receivedBytes == 10'000; }));
}

TEST(SocketThread, AReplyReleasesTheNextPacketAndAReusedSlotStartsEmpty)
{
    const ManualClock noTimeOuts;
    Server server;
    Peer first(server.GetPort_App());
    ASSERT_TRUE(server.GetsClients(1));
    for (const char* text : {"one", "two", "three"})
        server.Send(Packet(text));
    EXPECT_EQ(first.Take(3), "one");
    first.Send("ok");
    EXPECT_EQ(first.Take(3), "two");
    EXPECT_TRUE(server.journal.Gets("ok from 0"));

    first.abort();
    ASSERT_TRUE(server.GetsClients(0));
    Peer second(server.GetPort_App());
    ASSERT_TRUE(server.GetsClients(1));
    server.Send(Packet("fresh"));
    EXPECT_EQ(second.Take(3), "fresh");
}

TEST(SocketThread, LetsGoOfAClientThatStopsReading)
{
    const LoggedLines log;
    Server server;
    Peer idle(server.GetPort_App());
    idle.setReadBufferSize(1);
    ASSERT_TRUE(server.GetsClients(1));
    for (int i = 0; i < 2000 && server.SendToAll(QByteArray(4095, 'x')); ++i)
        ;
    EXPECT_TRUE(server.GetsClients(0));
    EXPECT_TRUE(log.Gets("127.0.0.1 disconnected: more than 4194304 bytes wait to be sent to it."));
}

TEST(SocketThread, AClientBeyondTheSlotsWaitsForOneAndABusyPortIsReported)
{
    Server server;
    std::deque<Peer> peers;
    while (peers.size() <= CKernelSocketThread::kMaxClients)
        peers.emplace_back(server.GetPort_App());
    ASSERT_TRUE(server.GetsClients(CKernelSocketThread::kMaxClients));
    peers.back().Send("late");
    peers[7].abort();
    EXPECT_TRUE(server.journal.Gets("late from 7"));

    CKernelSocketThread rival;
    rival.SetPort_App(server.GetPort_App());
    EXPECT_FALSE(rival.StartServer());
}

}  // namespace
}  // namespace vexo
