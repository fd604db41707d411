#pragma once

#include "tests/support/test_support.h"

#include <QLocalServer>
#include <QProcess>

class QLocalSocket;

namespace vexo {

/// A program folder whose settings lead to a store of its own: the default file, or a private MariaDB server.
class TestStore
{
public:
    explicit TestStore(bool onServer);
    ~TestStore();

    const ScratchProgramFolder& Folder() const { return m_folder; }
    /// A server has the account "station", which may grant its rights, and "older", which may not change
    /// tables. It is reached through the local socket `socket` of the folder.
    void WriteSettings(const QByteArray& moreKeys = {}, const QByteArray& user = "station",
                       const QByteArray& socket = "socket") const;

    /// Kills the server, or holds the file's write lock.
    void Interrupt();
    /// Lets the server answer nothing while its connections stay open, or holds that lock.
    void Freeze();
    /// After either.
    void Resume();

    /// The first column of the result, through a connection that is not the library's.
    QStringList Select(const QString& sql) const;
    /// Runs the statements of a dump on the server.
    void Load(const QString& dump) const;

private:
    void InstallServer();
    void StartServer();
    bool Answers() const;
    QStringList ServerOptions() const;

    const bool m_onServer;
    ScratchProgramFolder m_folder;
    QProcess m_server;
};

/// A way to the server of a `TestStore` that passes everything on, until it lets through the first COMMIT
/// after a statement that holds `after` and keeps back the server's answer to it: it then closes that
/// connection, and every later one as soon as it is made, as a server does that went away after committing.
/// It works on the thread that made it, while that runs its event loop.
class AnswerCutter
{
public:
    AnswerCutter(const TestStore& store, const QString& socketName, QByteArray after);

    /// The commit went through, and a connection was refused since.
    bool HasCut() const { return m_refused > 0; }

private:
    void Pass(QLocalSocket* client);

    QString m_serverSocket;
    QByteArray m_after;
    QLocalServer m_listener;
    bool m_isCutting = false;
    int m_refused = 0;
};

}  // namespace vexo
