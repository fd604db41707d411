#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

// How the programs of one user find each other. A name counts from its last backslash on.
namespace vexo {

/// The reading end of a named pipe. Any number of the user's own programs may write to it.
class PipeServer : public QObject
{
    Q_OBJECT

public:
    explicit PipeServer(QObject* parent = nullptr);

    /// Fails while another server has the name; what a crashed one left behind is no obstacle.
    [[nodiscard]] bool Listen(const QString& name);

signals:
    /// One line with its line end. An over-long or unfinished line comes without.
    void TextReceived(const QString& text);

private:
    void AcceptClients();
    void ReadFrom(QLocalSocket& client);

    QLocalServer* m_server;
};

/// Whether a server listens under that name. Neither function waits for one that is not there.
bool IsPipeServed(const QString& name);
/// Sends `text` as it is. Needs no event loop.
bool WriteToPipe(const QString& name, const QString& text);

/// Keeps a program to one instance. The name is free again when the object or its process is gone.
class NamedMutex
{
public:
    explicit NamedMutex(const QString& name);
    ~NamedMutex();

    [[nodiscard]] bool TryLock();

private:
    std::unique_ptr<QLockFile> m_file;
};

}  // namespace vexo
