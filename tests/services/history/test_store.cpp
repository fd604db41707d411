#include "tests/services/history/test_store.h"

#include <QLocalSocket>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace vexo {
namespace {

constexpr char kPassword[] = "it's;secret";
constexpr char kLockingConnection[] = "locking";
constexpr int kServerTimeoutMs = 200'000;

QSqlDatabase Connect(const QString& name, const ScratchProgramFolder& folder, bool onServer)
{
    QSqlDatabase database = QSqlDatabase::addDatabase(onServer ? "QMYSQL" : "QSQLITE", name);
    database.setDatabaseName(onServer ? "plant" : folder.Path("Project/Data/history.db"));
    if (onServer)
        database.setConnectOptions("UNIX_SOCKET=" + folder.Path("socket"));
    database.open("station", kPassword);
    return database;
}

}  // namespace

TestStore::TestStore(bool onServer)
    : m_onServer(onServer)
{
    WriteSettings();
    if (onServer) {
        InstallServer();
        StartServer();
    }
}

TestStore::~TestStore()
{
    m_server.kill();
    m_server.waitForFinished();
}

void TestStore::WriteSettings(const QByteArray& moreKeys, const QByteArray& user,
                              const QByteArray& socket) const
{
    const QByteArray server =
        "Type=MariaDB\nSocket=" + socket + "\nName=plant\nUser=" + user + "\nPasswordFile=password\n";
    m_folder.Write("vexodraft.ini", "[Database]\n" + (m_onServer ? server : QByteArray()) + moreKeys);
    m_folder.Write("password", QByteArray(kPassword) + '\n');
}

void TestStore::Interrupt()
{
    if (m_onServer) {
        m_server.kill();
        m_server.waitForFinished();
        return;
    }
    EXPECT_TRUE(QSqlQuery(Connect(kLockingConnection, m_folder, false)).exec("BEGIN IMMEDIATE"));
}

void TestStore::Freeze()
{
    if (m_server.state() == QProcess::Running)
        kill(static_cast<pid_t>(m_server.processId()), SIGSTOP);
    else
        Interrupt();
}

void TestStore::Resume()
{
    if (!m_onServer)
        QSqlDatabase::removeDatabase(kLockingConnection);
    else if (m_server.state() == QProcess::Running)
        kill(static_cast<pid_t>(m_server.processId()), SIGCONT);
    else
        StartServer();
}

QStringList TestStore::Select(const QString& sql) const
{
    const auto disconnect = qScopeGuard([] { QSqlDatabase::removeDatabase("select"); });
    QStringList column;
    for (QSqlQuery query(sql, Connect("select", m_folder, m_onServer)); query.next();)
        column.append(query.value(0).toString());
    return column;
}

void TestStore::Load(const QString& dump) const
{
    QProcess client;
    client.setStandardInputFile(dump);
    client.setProcessChannelMode(QProcess::MergedChannels);
    client.start("mariadb", {"--socket=" + m_folder.Path("socket"), "--user=station",
                             QString("--password=") + kPassword, "plant"});
    EXPECT_TRUE(client.waitForFinished(kServerTimeoutMs) && client.exitCode() == 0)
        << client.readAll().constData();
}

QStringList TestStore::ServerOptions() const
{
    QStringList options{"--no-defaults",
                        "--datadir=" + m_folder.Path("server"),
                        "--tmpdir=" + m_folder.Path(),
                        "--innodb-log-file-size=8M",
                        "--innodb-buffer-pool-size=32M",
                        "--innodb-use-native-aio=0"};
    if (geteuid() == 0)
        options.append("--user=root");
    return options;
}

void TestStore::InstallServer()
{
    QProcess installer;
    installer.setProcessChannelMode(QProcess::MergedChannels);
    installer.start("mariadb-install-db", ServerOptions() << "--skip-test-db"
                                                          << "--force");
    EXPECT_TRUE(installer.waitForFinished(kServerTimeoutMs) && installer.exitCode() == 0)
        << installer.readAll().constData();
    // The station's account may hand its rights on, as a test that mends the older one does.
    const QByteArray identified = "IDENTIFIED BY \"" + QByteArray(kPassword) + '"';
    m_folder.Write("start.sql",
                   "CREATE DATABASE IF NOT EXISTS plant;\n"
                   "GRANT ALL ON plant.* TO station@localhost " +
                       identified +
                       " WITH GRANT OPTION;\n"
                       "GRANT CREATE, SELECT, INSERT, UPDATE, DELETE ON plant.* TO older@localhost " +
                       identified + ";\n");
}

void TestStore::StartServer()
{
    m_server.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_server.start("/usr/sbin/mariadbd", ServerOptions() << "--skip-networking"
                                                         << "--socket=" + m_folder.Path("socket")
                                                         << "--init-file=" + m_folder.Path("start.sql"));
    const auto settled = [this] { return m_server.state() == QProcess::NotRunning || Answers(); };
    EXPECT_TRUE(WaitFor(settled, kServerTimeoutMs) && Answers())
        << m_server.readAllStandardError().constData();
}

bool TestStore::Answers() const
{
    const bool opened = Connect("probe", m_folder, true).isOpen();
    QSqlDatabase::removeDatabase("probe");
    return opened;
}

AnswerCutter::AnswerCutter(const TestStore& store, const QString& socketName, QByteArray after)
    : m_serverSocket(store.Folder().Path("socket"))
    , m_after(std::move(after))
{
    QLocalServer::removeServer(store.Folder().Path(socketName));
    EXPECT_TRUE(m_listener.listen(store.Folder().Path(socketName))) << m_listener.errorString();
    QObject::connect(&m_listener, &QLocalServer::newConnection, [this] {
        while (QLocalSocket* client = m_listener.nextPendingConnection()) {
            if (m_isCutting) {
                ++m_refused;
                client->abort();
                client->deleteLater();
            } else {
                Pass(client);
            }
        }
    });
}

void AnswerCutter::Pass(QLocalSocket* client)
{
    auto* server = new QLocalSocket(client);
    server->connectToServer(m_serverSocket);
    // What the client said on this connection, from the statement that holds `m_after` on.
    auto said = std::make_shared<QByteArray>();
    auto commitSent = std::make_shared<bool>(false);
    QObject::connect(client, &QLocalSocket::readyRead, [this, client, server, said, commitSent] {
        const QByteArray bytes = client->readAll();
        if (!m_isCutting) {
            *said += bytes;
            const qsizetype statement = said->indexOf(m_after);
            if (statement < 0)
                *said = said->right(m_after.size());  // the statement may come in pieces
            else if (said->indexOf("COMMIT", statement) >= 0)
                *commitSent = m_isCutting = true;
        }
        server->write(bytes);
    });
    QObject::connect(server, &QLocalSocket::readyRead, [client, server, commitSent] {
        const QByteArray answer = server->readAll();
        if (*commitSent) {
            client->abort();
            client->deleteLater();
            return;
        }
        client->write(answer);
    });
    QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
    QObject::connect(server, &QLocalSocket::disconnected, client, &QLocalSocket::disconnectFromServer);
}

}  // namespace vexo
