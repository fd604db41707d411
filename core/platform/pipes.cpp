#include "core/platform/pipes.h"

#include "core/platform/names.h"
#include "core/platform/text.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

namespace vexo {
namespace {

constexpr int kBusyServerTimeoutMs = 5000;
constexpr qint64 kMaxLineBytes = 4096;

QString RuntimePath(const QString& name)
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + '/' +
           GetNameFromNamePath(name);
}

bool Connect(QLocalSocket& socket, const QString& name)
{
    socket.connectToServer(RuntimePath(name), QIODevice::WriteOnly);
    return socket.waitForConnected(kBusyServerTimeoutMs);
}

}  // namespace

PipeServer::PipeServer(QObject* parent)
    : QObject(parent)
    , m_server(new QLocalServer(this))
{
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &PipeServer::AcceptClients);
}

bool PipeServer::Listen(const QString& name)
{
    m_server->close();
    if (IsPipeServed(name))
        return false;
    QLocalServer::removeServer(RuntimePath(name));
    return m_server->listen(RuntimePath(name));
}

void PipeServer::AcceptClients()
{
    while (QLocalSocket* client = m_server->nextPendingConnection()) {
        connect(client, &QLocalSocket::readyRead, this, [this, client] { ReadFrom(*client); });
        connect(client, &QLocalSocket::disconnected, this, [this, client] {
            client->deleteLater();
            ReadFrom(*client);
            if (client->bytesAvailable() > 0)
                emit TextReceived(DecodeText(client->readAll()));
        });
    }
}

void PipeServer::ReadFrom(QLocalSocket& client)
{
    while (client.canReadLine() || client.bytesAvailable() >= kMaxLineBytes)
        emit TextReceived(DecodeText(client.readLine(kMaxLineBytes)));
}

bool IsPipeServed(const QString& name)
{
    QLocalSocket socket;
    return Connect(socket, name);
}

bool WriteToPipe(const QString& name, const QString& text)
{
    QLocalSocket socket;
    if (!Connect(socket, name) || socket.write(EncodeText(text)) < 0)
        return false;
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(kBusyServerTimeoutMs))
            return false;
    }
    return true;
}

NamedMutex::NamedMutex(const QString& name)
    : m_file(std::make_unique<QLockFile>(RuntimePath(name) + ".lock"))
{
    m_file->setStaleLockTime(0);  // age alone never frees it
}

NamedMutex::~NamedMutex() = default;

bool NamedMutex::TryLock()
{
    return m_file->isLocked() || m_file->tryLock();
}

}  // namespace vexo
