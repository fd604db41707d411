#include "services/history/schema.h"

namespace vexo {
namespace {

constexpr const char* kTables[] = {
    "counters (id INTEGER NOT NULL PRIMARY KEY, next_id BIGINT NOT NULL)",

    "devices (station <KEY> NOT NULL, table_name <KEY> NOT NULL, name TEXT NOT NULL, address INTEGER NOT "
    "NULL,"
    " PRIMARY KEY (station, table_name))",

    "series (id BIGINT NOT NULL PRIMARY KEY, station <KEY> NOT NULL, kind INTEGER NOT NULL,"
    " table_name <KEY> NOT NULL, name <KEY> NOT NULL, UNIQUE (station, kind, table_name, name))",

    "samples (series BIGINT NOT NULL, stamp BIGINT NOT NULL, id INTEGER NOT NULL, ms INTEGER NOT NULL,"
    " value DOUBLE NOT NULL, data TEXT NOT NULL, bytes BLOB, PRIMARY KEY (series, stamp, id))",

    "events (stamp BIGINT NOT NULL, id BIGINT NOT NULL, ms INTEGER NOT NULL, type INTEGER NOT NULL,"
    " text TEXT NOT NULL, station <KEY> NOT NULL DEFAULT '', PRIMARY KEY (stamp, id))",
};

}  // namespace

QStringList SchemaStatements(bool forServer)
{
    // Names differ by case, which a server's text columns would ignore.
    const QString keyType = forServer ? "VARBINARY(260)" : "TEXT";
    // Either way the rows lie in the order of their key, so a page of one series is one run of the table.
    const QString options = forServer ? " ENGINE = InnoDB CHARACTER SET utf8mb4" : " WITHOUT ROWID";

    QStringList statements;
    for (const char* table : kTables)
        statements.append("CREATE TABLE IF NOT EXISTS " + QString(table).replace("<KEY>", keyType) + options);
    return statements;
}

}  // namespace vexo
