#pragma once

#include "core/device/history_query.h"

// What the library `Database` exports (docs/history.md). Texts are UTF-8. Any thread may call.
namespace vexo::database {

/// A device as `CreateDeviceTable` takes it: the address in two bytes, high one first, a zero, and then the
/// unique id and the name, each with its terminator.
constexpr size_t kDeviceRequestBytes = 1024;
constexpr size_t kDeviceRequestTextOffset = 3;
/// The room for a table name that the library answers with.
constexpr size_t kTableNameBytes = 260;

/// The type of the events in which the library reports on the store: an outage, dropped rows, or blocks that
/// it keeps as texts.
constexpr int kOutageEventType = 14;

/// 1 when the store is reachable. It may be called again to ask, and rows are accepted either way.
using OpenDatabase = int();
/// Writes what waits; 0 when some of it is lost.
using CloseDatabase = int();

using CreateDeviceTable = int(const char* request, char* table);
using GetDeviceTableName = int(const char* uniqueId, char* table);
/// All days, months and tables share one schema, so these three only tell whether the library is open.
using CreateDayTable = int(int year, int month, int day);
using CreateMonthTable = int(int year, int month);
using CreateTable_Debug = int(const char* table);

/// These two copy their records and return at once: the number accepted.
using SaveDeviceData = int(const CDataUnit* rows, int count);
using SaveEvent = int(const CSaveEvent* event);

/// The queries return the number of rows, or -1 when the store fails.
using GetDeviceData = int(const char* table, const char* name, const HistoryBound* start,
                          const HistoryBound* end, CDataUnit* page);
using GetDayData = int(const char* variable, int year, int month, int day, CDataUnit* rows);
using GetMonthData = int(const char* variable, int year, int month, CDataUnit* rows);
/// Only counts the rows of a table.
using GetFileNameData = int(const char* table);

/// 1 after moving the oldest message for the operator into `notice`, 0 when there is none.
using TakeDatabaseNotice = int(CSaveEvent* notice);

}  // namespace vexo::database
