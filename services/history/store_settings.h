#pragma once

#include <QString>

namespace vexo {

/// Where the history is kept: the section [Database] of "vexodraft.ini".
struct StoreSettings {
    enum class Type { Sqlite, MySql, Unknown };

    static StoreSettings Load();

    /// The store, as a message that tells why it failed names it: "the file ..." or "the server ...".
    QString Name() const;

    Type type = Type::Sqlite;
    QString file;

    QString host;
    int port = 0;
    QString socket;
    QString database;
    QString user;
    QString passwordFile;

    /// The name that tells this station's rows from those of others on a shared server.
    QString station;
    /// How many rows may wait to be written.
    size_t queueRows = 0;
    /// Where the rows that still wait when the program ends are kept for the next start.
    QString waitingFile;
};

}  // namespace vexo
