#pragma once

#include "core/device/history_records.h"

#include <chrono>
#include <functional>
#include <optional>
#include <span>

// The contract of history queries, for the library that answers them and all who ask (docs/history.md).
namespace vexo {

constexpr int kHistoryPageRows = 1024;
/// The room for the answer to a day or month report.
constexpr int kHistoryReportRows = 64;

/// One end of a range as the library takes it: ten 32-bit integers. Both ends belong to the range, and one
/// whose year is 0 is open. Only the start's last four fields count.
struct HistoryBound {
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
    /// Rows of the starting second with a smaller record id are left out.
    int32_t firstId = -1;
    /// The unit (3 hours, 2 minutes, else seconds) in the high half, the count in the low half.
    int32_t step = -1;
    /// If above 0, the most rows wanted.
    int32_t limit = -1;
    int32_t reserved = 0;

    static HistoryBound At(const SYSTEMTIME& time);
    bool IsOpen() const { return year == 0; }
    std::chrono::local_seconds Time() const;

    void SetStep(std::chrono::seconds length);
    /// Zero when every row is wanted.
    std::chrono::seconds Step() const;
};
static_assert(sizeof(HistoryBound) == 40);

/// Wall-clock time as a count that knows no time zone, so that what was stamped 02:30 stays 02:30.
std::chrono::local_seconds ToWallSeconds(const SYSTEMTIME& time);
SYSTEMTIME FromWallSeconds(std::chrono::local_seconds time);

/// The stored values of one global variable or one block of a device.
struct HistoryQuery {
    QString table;  ///< from `GetDeviceTableName`
    QString name;   ///< the variable, or the database command of the block
    /// Both are inclusive, to the second; an all-zero time is no bound.
    SYSTEMTIME from;
    SYSTEMTIME to;
    /// If above 0, each row lies at least this long after the one before.
    std::chrono::seconds step{0};
    /// If above 0, only this many rows at the end are kept.
    int lastRows = 0;
};

struct HistoryResult {
    std::vector<CDataUnit> rows;  ///< in time order
    bool complete = true;         ///< false when the store failed; `rows` holds what had come until then
};

/// `GetDeviceData`: fills the page and returns the number of rows, or a negative number on failure.
using HistoryPageReader =
    std::function<int(const QString& table, const QString& name, const HistoryBound& start,
                      const HistoryBound& end, std::span<CDataUnit, kHistoryPageRows> page)>;

/// Answers the query page by page, without dropping or repeating a row.
HistoryResult QueryHistory(const HistoryQuery& query, const HistoryPageReader& readPage);

/// Takes the rows of a page, which it may change.
using HistoryRowsTaker = std::function<void(std::span<CDataUnit> rows)>;
/// As `QueryHistory`, but hands over the rows as they come, at most a page at a time, so that a long range is
/// never held whole. Only `lastRows` makes it hold rows, that many, until the end. False when the store
/// failed; the rows handed over until then stand.
bool QueryHistoryPages(const HistoryQuery& query, const HistoryPageReader& readPage,
                       const HistoryRowsTaker& take);

}  // namespace vexo
