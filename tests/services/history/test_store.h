#pragma once

#include "tests/support/test_support.h"

#include <QProcess>

namespace vexo {

/// A program folder whose settings lead to a store of its own: the default file, or a private MariaDB server.
class TestStore
{
public:
    explicit TestStore(bool onServer);
    ~TestStore();

    const ScratchProgramFolder& Folder() const { return m_folder; }
    /// A server has the account "station", which may grant its rights, and "older", which may not change
    /// tables.
    void WriteSettings(const QByteArray& moreKeys = {}, const QByteArray& user = "station") const;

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

}  // namespace vexo
