#include "core/platform/desktop.h"
#include "tests/support/test_support.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusServer>
#include <QDir>
#include <QThread>

#include <atomic>

namespace vexo {
namespace {

/// What a file manager offers on the bus. It answers on a private connection from a thread of its own.
class FileManagerStandIn : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    std::atomic<bool> refuses = false;
    std::atomic<int> calls = 0;
    QStringList shown;  ///< read once the calls are counted

public slots:
    void ShowItems(const QStringList& uris, const QString& startupId)
    {
        Q_UNUSED(startupId);
        // Counted before the reply goes out, since the caller reads the count as soon as it has the reply.
        if (refuses) {
            ++calls;
            sendErrorReply(QDBusError::Failed, "refused");
            return;
        }
        shown << uris;
        ++calls;
    }
};

class FileManagerOnPeer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_thread.start();
        m_manager.moveToThread(&m_thread);
        QMetaObject::invokeMethod(
            &m_manager,
            [this] {
                m_server = new QDBusServer("unix:tmpdir=" + QDir::tempPath());
                QObject::connect(m_server, &QDBusServer::newConnection, [this](QDBusConnection peer) {
                    peer.registerObject("/org/freedesktop/FileManager1", &m_manager,
                                        QDBusConnection::ExportAllSlots);
                    m_isRegistered = true;
                });
                m_address = m_server->address();
            },
            Qt::BlockingQueuedConnection);
        m_bus = std::make_unique<QDBusConnection>(QDBusConnection::connectToPeer(m_address, "fileManager"));
        ASSERT_TRUE(m_bus->isConnected()) << m_address;
        // The server's thread learns of the peer after the peer is connected; a call before that would find
        // no object.
        for (int waited = 0; !m_isRegistered && waited < 5000; waited += 10)
            QThread::msleep(10);
        ASSERT_TRUE(m_isRegistered);
    }

    void TearDown() override
    {
        m_bus.reset();
        QDBusConnection::disconnectFromPeer("fileManager");
        QMetaObject::invokeMethod(
            &m_manager, [this] { delete m_server; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }

    QThread m_thread;
    FileManagerStandIn m_manager;
    QDBusServer* m_server = nullptr;
    QString m_address;
    std::atomic<bool> m_isRegistered = false;
    std::unique_ptr<QDBusConnection> m_bus;
};

TEST_F(FileManagerOnPeer, IsAskedToSelectTheFile)
{
    const QString file = "/srv/plant/Export/day 1.csv";
    EXPECT_TRUE(ShowItemsInFileManager(*m_bus, file));
    ASSERT_EQ(m_manager.calls, 1);
    EXPECT_EQ(m_manager.shown, QStringList{"file:///srv/plant/Export/day%201.csv"});

    m_manager.refuses = true;
    EXPECT_FALSE(ShowItemsInFileManager(*m_bus, file));
    EXPECT_EQ(m_manager.calls, 2);
}

TEST(FileManager, IsNotThereWithoutABus)
{
    EXPECT_FALSE(ShowItemsInFileManager(QDBusConnection("nothing"), "/srv/plant/day.csv"));
}

}  // namespace
}  // namespace vexo

#include "file_manager_test.moc"
