#include "core/net/engine/controller_server.h"
#include "core/net/sockets/listener.h"
#include "tests/core/net/loopback.h"

#include <QRandomGenerator>
#include <QScopeGuard>

#include <sys/resource.h>

#include <csignal>

namespace vexo {
namespace {

const QByteArray kStart = Hex("01 00 00 00 02");
const QByteArray kRefusal = Hex("01 00 00 00 03");

template <class... Fields>
QByteArray Package(uint8_t type, const Fields&... fields)
{
    CIOCPBuffer buffer;
    EXPECT_TRUE(buffer.CreatePackage(type, fields...));
    return buffer.GetBuffer().toByteArray();
}

QByteArray Text(const QString& text)
{
    return Package(Job_SendText2Client, text);
}

QByteArray Announcement(const QString& name, uint32_t size)
{
    return Package(Job_SendFileInfo2Client, size, name);
}

QByteArray Content(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : "missing";
}

/// An engine that writes down what happens to it. Its connections are numbered from 1.
class Host : public MyIOCP
{
public:
    Host()
    {
        connect(this, &MyIOCP::Logged, [this](int, const QString& text) { journal.Add(text); });
        connect(this, &MyIOCP::NewConnection, [this](int, quint32 id) { Note("open", id); });
        connect(this, &MyIOCP::Disconnected, [this](int, quint32 id) { Note("closed", id); });
        connect(this, &MyIOCP::Received, [this](int, quint32, int type) { Note("type", type); });
    }
    ~Host() override { ShutDown(); }

    /// Another test may take the free port before the engine does; then it tries the next.
    int Serve(EngineSettings settings = {.ioWorkers = 3})
    {
        for (int attempt = 0; attempt < 10 && !IsStarted(); ++attempt) {
            Listener probe({});
            probe.Listen(0, 1);
            settings.port = probe.serverPort();
            probe.close();
            Start(settings);
        }
        return settings.port;
    }

    bool Dial(int port) { return Start({.port = 0}) && Connect("127.0.0.1", port); }
    bool Admit(uint32_t id) { return journal.Gets("open " + std::to_string(id)) && SetLogin(id, true); }

    Journal journal;

private:
    void Note(const QString& what, qint64 number) { journal.Add(what + ' ' + QString::number(number)); }
    void NotifyFileCompleted(const ContextPtr&) override { journal.Add("file"); }
    void ProcessJob(const JobItem& job) override { Note("job", job.m_nValue1); }

    void NotifyReceivedPackage(const CIOCPBuffer& buffer, int size, const ContextPtr& context) override
    {
        MyIOCP::NotifyReceivedPackage(buffer, size, context);
        const std::scoped_lock lock(context->m_Lock);
        if (buffer.GetPackageType() == Job_SendText2Client)
            journal.Add(context->m_sLastText);
    }
};

TEST(Engine, PackagesArriveOnceHoweverTheStreamIsCut)
{
    Host host;
    const int port = host.Serve();
    Peer peer(port);
    Peer pacer(port);
    int sent = 0;
    for (const char byte : Text("slow")) {
        peer.Send(QByteArray(1, byte));
        // A round through the engine gives it the time to read that byte alone.
        pacer.Send(Package(9));
        ASSERT_TRUE(host.journal.Gets("type 9", ++sent));
    }
    const QString longest(506, 'x');
    peer.Send(Text("one") + Text(longest) + Hex("00 00 00 00") + Text("last"));
    ASSERT_TRUE(host.journal.Gets("last"));
    for (const QString& text : {QString("slow"), QString("one"), longest, QString("type 255")})
        EXPECT_EQ(host.journal.Count(text.toStdString()), 1) << text;
    EXPECT_EQ(host.m_nReceivedTotal, 4);
}

TEST(Engine, LetsGoOfAPeerThatStopsReading)
{
    Host host;
    const int port = host.Serve();
    Peer peer(port);
    peer.setReadBufferSize(1);
    ASSERT_TRUE(host.journal.Gets("open 1"));
    const QString text(500, 'x');
    int sent = 0;
    while (sent < 200'000 && host.BuildPackageAndSend(1, text))
        ++sent;
    EXPECT_TRUE(host.journal.Gets("127.0.0.1 disconnected: more than 4194304 bytes wait to be sent to it."));
    EXPECT_TRUE(host.journal.Gets("closed 1"));
    EXPECT_LT(sent, 200'000);
}

TEST(Engine, AnImpossibleSizeEndsTheConnectionAndBansThePeer)
{
    Host host;
    const int port = host.Serve();
    for (const char* size : {"FD 01 00 00", "00 02 00 00", "FC FF FF FF"}) {
        Peer peer(port);
        peer.Send(Hex(size));
        EXPECT_TRUE(peer.GetsClosed()) << size;
        EXPECT_TRUE(Peer(port).GetsClosed()) << size;
        host.ClearBanList();
    }
    EXPECT_EQ(host.journal.Count("127.0.0.1 banned because of bad messagesize."), 3);
}

TEST(Engine, LimitsConnectionsAndReportsABusyPort)
{
    Host host;
    const int port = host.Serve({.maxConnections = 2});
    Peer first(port);
    ASSERT_TRUE(host.Admit(1));
    host.OneIPPerConnection(true);
    EXPECT_TRUE(Peer(port).GetsClosed());
    host.OneIPPerConnection(false);
    Peer second(port);
    EXPECT_TRUE(Peer(port).GetsClosed());
    EXPECT_TRUE(host.journal.Gets("Maximum number of Connection is reached. "));
    EXPECT_EQ(host.GetNumberOfConnections(), 2);

    Host rival;
    EXPECT_FALSE(rival.Start({.port = port}));
    EXPECT_FALSE(rival.Startup());
    host.ShutDown();
    EXPECT_FALSE(rival.Dial(port));
    EXPECT_TRUE(host.Startup());
}

TEST(Engine, KeepsTheAnswerToARequest)
{
    Host host;
    Peer peer(host.Serve());
    ASSERT_TRUE(host.Admit(1));
    EXPECT_FALSE(host.BuildPackageAndSend(2, "nobody"));
    ASSERT_TRUE(host.BuildBinaryPackageAndSend(1, Hex("AA")));
    EXPECT_EQ(peer.Take(10), Hex("06 00 00 00 04 01 00 00 00 AA"));
    EXPECT_TRUE(host.GetWaitForRead(host.FindClient(1)));
    peer.Send(Hex("07 00 00 00 04 02 00 00 00 BB 00"));
    ASSERT_TRUE(host.journal.Gets("type 4"));
    EXPECT_EQ(host.GetReceivedData(1), Hex("BB 00"));
    EXPECT_EQ(host.GetReceivedData(1), "");

    host.SetRaw(true);
    peer.Send(QByteArray(512, 'r'));
    ASSERT_TRUE(WaitFor([&] { return host.m_nReceivedTotal == 2; }));
    EXPECT_EQ(host.GetReceivedData(1), QByteArray(512, 'r'));
    host.m_bAutoReply = true;
    peer.Send(Hex("01 02 03 04 FF"));
    EXPECT_EQ(peer.Take(6), Hex("01 40 03 04 05 06"));
    EXPECT_TRUE(host.journal.Gets("接收到的原始数据: 01 02 03 04 FF"));
}

TEST(Engine, FilesArriveIntact)
{
    const ScratchProgramFolder folder;
    std::vector<quint32> noise(1024 * 1024 / sizeof(quint32));
    QRandomGenerator(1).generate(noise.begin(), noise.end());
    const QByteArray large(reinterpret_cast<const char*>(noise.data()), 1024 * 1024);
    Host receiver;
    Host sender;
    ASSERT_TRUE(sender.Dial(receiver.Serve()));
    ASSERT_TRUE(receiver.Admit(1));

    int count = 0;
    for (const QByteArray& content : {large, QByteArray()}) {
        const QString name = QString::number(++count) + ".bin";
        ASSERT_TRUE(sender.BuildFilePackageAndSend(1, folder.Write("out/" + name, content)));
        ASSERT_TRUE(receiver.journal.Gets("file", count) && sender.journal.Gets("file", count));
        EXPECT_TRUE(Content(folder.Path(name)) == content);
    }

    EXPECT_FALSE(sender.BuildFilePackageAndSend(1, folder.Path("absent")));
    ASSERT_TRUE(sender.BuildFilePackageAndSend(1, folder.Path("out/1.bin")));
    ASSERT_TRUE(sender.journal.Gets("type 3"));
    EXPECT_TRUE(sender.BuildPackageAndSend(1, "still here"));
    EXPECT_TRUE(receiver.journal.Gets("still here"));
}

TEST(Engine, RefusesFilesFromStrangersOutsideTheFolderOrOverOthers)
{
    const ScratchProgramFolder folder;
    const QString kept = folder.Write("kept.txt", "mine");
    Host host;
    Peer peer(host.Serve());
    peer.Send(Announcement("new.txt", 3));
    EXPECT_EQ(peer.Take(5), kRefusal);

    ASSERT_TRUE(host.Admit(1));
    for (const char* name : {"../x", "..\\x", "/tmp/x", "Sound/x", "..", "kept.txt", "KEPT.TXT"}) {
        peer.Send(Announcement(name, 3));
        EXPECT_EQ(peer.Take(5), kRefusal) << name;
    }
    EXPECT_EQ(Content(kept), "mine");

    peer.Send(kStart + Announcement("new.txt", 3));
    EXPECT_EQ(peer.Take(5), kStart);
    peer.Send("abc" + Text("behind the file"));
    ASSERT_TRUE(host.journal.Gets("behind the file"));
    EXPECT_EQ(Content(folder.Path("new.txt")), "abc");
}

TEST(Engine, AFileThatFailsLeavesNothingBehind)
{
    const ScratchProgramFolder folder;
    Host host;
    Peer peer(host.Serve());
    ASSERT_TRUE(host.Admit(1));
    {
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
        const auto restore = qScopeGuard([&] {
            setrlimit(RLIMIT_FSIZE, &usual);
            std::signal(SIGXFSZ, usualHandler);
        });
        const rlimit diskFull{100'000, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &diskFull);
        peer.Send(Announcement("large.bin", 300'000) + QByteArray(300'000, 'x') + Text("usable"));
        ASSERT_TRUE(host.journal.Gets("usable"));
    }
    peer.Send(Announcement("half.bin", 10) + "12345");
    EXPECT_EQ(peer.Take(10), kStart + kStart);
    peer.abort();
    ASSERT_TRUE(host.journal.Gets("closed 1"));
    EXPECT_EQ(Content(folder.Path("large.bin")), "missing");
    EXPECT_EQ(Content(folder.Path("half.bin")), "missing");
    EXPECT_EQ(host.journal.Count("file"), 0);
}

TEST(Engine, AFileThatCannotGoOutIsNeverPassedOffAsSent)
{
    const ScratchProgramFolder folder;
    const QString path = folder.Write("out/a.bin", "12345");
    Host host;
    Peer peer(host.Serve());
    ASSERT_TRUE(host.Admit(1));

    // Two announcements cross: each side refuses the other's.
    ASSERT_TRUE(host.BuildFilePackageAndSend(host.FindClient(1), path));
    peer.Send(Announcement("b.bin", 1) + kRefusal);
    const QByteArray announcement = Announcement("a.bin", 5);
    EXPECT_EQ(peer.Take(announcement.size() + 5), announcement + kRefusal);
    ASSERT_TRUE(host.journal.Gets("type 3"));
    EXPECT_EQ(Content(folder.Path("b.bin")), "missing");

    // The file shrinks after its announcement.
    ASSERT_TRUE(host.BuildFilePackageAndSend(1, path));
    EXPECT_EQ(peer.Take(announcement.size()), announcement);
    ASSERT_TRUE(QFile::resize(path, 2));
    peer.Send(kStart);
    EXPECT_TRUE(peer.GetsClosed());
    EXPECT_EQ(host.journal.Count("file"), 0);
}

TEST(Engine, AReconnectingControllerReplacesItsOldConnection)
{
    Host host;
    const int port = host.Serve();
    std::deque<Peer> peers;
    for (const char* address : {"plc-a", "plc-b", "PLC-A"}) {
        peers.emplace_back(port);
        const auto id = static_cast<uint32_t>(peers.size());
        ASSERT_TRUE(host.Admit(id));
        const ContextPtr context = host.FindClient(id);
        host.SetContextConfirm_PlcAddress(context, 5);
        host.SetContextConfirm_PlcID(context, "serial");
        host.SetContextConfirm_PlcIP(context, address);
        EXPECT_EQ(host.GetConfirmStep(context), 3);
        host.Replace(id);
    }
    EXPECT_TRUE(peers[0].GetsClosed());
    EXPECT_TRUE(host.BuildPackageAndSendToAll("hello"));
    EXPECT_EQ(peers[1].Take(11), Text("hello"));
    EXPECT_EQ(peers[2].Take(11), Text("hello"));
}

TEST(Engine, ReconnectsAfterADisconnectionAsANewPeer)
{
    Host server;
    Host client;
    client.m_bReconnect = true;
    client.m_sReconnectAddress = "127.0.0.1";
    client.m_nReconnectPort = server.Serve();
    ASSERT_TRUE(client.Dial(client.m_nReconnectPort));
    ASSERT_TRUE(server.Admit(1));
    server.DisconnectClient(1);
    ASSERT_TRUE(server.journal.Gets("open 2"));
    EXPECT_FALSE(server.FindClient(2)->m_bLogin);
}

TEST(Engine, ShutsDownUnderLoad)
{
    Host server;
    Host client;
    for (Host* host : {&server, &client}) {
        host->m_bAutoReply = true;
        host->m_sAutoReplyText = "again";
    }
    const int port = server.Serve();
    client.m_bReconnect = true;
    client.m_sReconnectAddress = "127.0.0.1";
    client.m_nReconnectPort = port;
    for (int i = 0; i < 12; ++i)
        ASSERT_TRUE(client.Dial(port));
    std::jthread busy([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            server.BuildPackageAndSendToAll("more");
            server.AddJob({});
            client.Connect("127.0.0.1", port);
            client.DisconnectClient(QRandomGenerator::system()->bounded(40));
        }
    });
    ASSERT_TRUE(WaitFor([&] { return server.m_nReceivedTotal > 2000; }));
    for (Host* host : {&server, &client}) {
        host->ShutDown();
        EXPECT_EQ(host->GetNumberOfConnections(), 0);
        EXPECT_EQ(host->journal.Count("MyIOCP::NotifyNewConnection()"),
                  host->journal.Count("MyIOCP::NotifyDisconnectedClient()"));
        EXPECT_FALSE(host->AddJob({}));
    }
}

TEST(JobPool, ServesJobsOldestFirstAndMissesNoWakeUp)
{
    std::atomic<uint32_t> next = 0;
    JobPool pool([&](const JobItem& job) {
        EXPECT_EQ(job.m_nValue1, next.load());
        ++next;
        next.notify_all();
    });
    for (uint32_t job = 0; job < 3; ++job)
        pool.Add({job, 0, {}});
    pool.SetWorkers(1);
    ASSERT_TRUE(WaitFor([&] { return next == 3; }));
    for (uint32_t job = 3; job < 500; ++job) {
        if (job % 50 == 0)
            pool.SetWorkers(1 + job % 3);
        pool.Add({job, 0, {}});
        next.wait(job);
    }
}

}  // namespace
}  // namespace vexo
