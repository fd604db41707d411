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

    // Rows of a file store wait here, in the order of saving, until there are enough of each series to fill
    // pages of `samples`; see `HistoryStore::Write`.
    "recent_samples (series BIGINT NOT NULL, stamp BIGINT NOT NULL, id INTEGER NOT NULL, ms INTEGER NOT NULL,"
    " value DOUBLE NOT NULL, data TEXT NOT NULL, bytes BLOB)",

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
    for (const char* text : kTables) {
        const QString table(text);
        // The waiting rows go in order of arrival; a server gets every row into its place at once.
        if (table.startsWith("recent_samples ")) {
            if (!forServer)
                statements.append("CREATE TABLE IF NOT EXISTS " + table);
            continue;
        }
        statements.append("CREATE TABLE IF NOT EXISTS " + QString(table).replace("<KEY>", keyType) + options);
    }
    return statements;
}

}  // namespace vexo
