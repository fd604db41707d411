#include "core/device/history_query.h"

#include <algorithm>

namespace vexo {
namespace {

using namespace std::chrono_literals;

constexpr int kSecondsUnit = 1;
constexpr int kMinutesUnit = 2;
constexpr int kHoursUnit = 3;
constexpr int kUnitShift = 16;
constexpr int kMaxStepCount = 0xFFFF;
constexpr int kLastYear = 9999;

std::chrono::seconds LengthOfUnit(int unit)
{
    if (unit == kHoursUnit)
        return 1h;
    return unit == kMinutesUnit ? 60s : 1s;
}

/// Where the page begins that follows one ending in `last`.
HistoryBound StartAfter(const CDataUnit& last, const HistoryBound& start)
{
    HistoryBound next = HistoryBound::At(FromWallSeconds(ToWallSeconds(last.time) + start.Step()));
    next.step = start.step;
    if (start.Step() == 0s)
        next.firstId = last.id + 1;
    return next;
}

void KeepLast(std::vector<CDataUnit>& rows, int count)
{
    if (count > 0 && std::ssize(rows) > count)
        rows.erase(rows.begin(), rows.end() - count);
}

bool ReadPages(const HistoryQuery& query, const HistoryPageReader& readPage, const HistoryRowsTaker& take)
{
    HistoryBound start = HistoryBound::At(query.from);
    start.SetStep(query.step);
    const HistoryBound end = HistoryBound::At(query.to);

    std::vector<CDataUnit> buffer(kHistoryPageRows);
    const std::span<CDataUnit, kHistoryPageRows> page(buffer);
    while (true) {
        const int count = readPage(query.table, query.name, start, end, page);
        const bool isLast = count < kHistoryPageRows;
        if (!isLast)
            start = StartAfter(page.back(), start);  // before the taker changes the rows
        if (count > 0)
            take(page.first(std::min(count, kHistoryPageRows)));
        if (isLast)
            return count >= 0;
    }
}

}  // namespace

HistoryBound HistoryBound::At(const SYSTEMTIME& time)
{
    return {time.year, time.month, time.day, time.hour, time.minute, time.second};
}

// A day or an hour beyond its range carries over, so that "31 February" is a bound like any other.
std::chrono::local_seconds HistoryBound::Time() const
{
    const std::chrono::local_days firstOfMonth(std::chrono::year(std::clamp(year, 0, kLastYear + 1)) /
                                               std::clamp(month, 1, 12) / 1);
    return firstOfMonth + 24h * (std::max(day, 1) - 1) + 1h * hour + 1min * minute + 1s * second;
}

void HistoryBound::SetStep(std::chrono::seconds length)
{
    int unit = kSecondsUnit;
    while (unit < kHoursUnit && length / LengthOfUnit(unit) > kMaxStepCount)
        ++unit;
    const int64_t count = std::min<int64_t>(length / LengthOfUnit(unit), kMaxStepCount);
    step = count > 0 ? unit << kUnitShift | static_cast<int>(count) : -1;
}

std::chrono::seconds HistoryBound::Step() const
{
    return step < 0 ? 0s : LengthOfUnit(step >> kUnitShift) * (step & kMaxStepCount);
}

std::chrono::local_seconds ToWallSeconds(const SYSTEMTIME& time)
{
    return HistoryBound::At(time).Time();
}

SYSTEMTIME FromWallSeconds(std::chrono::local_seconds time)
{
    const auto midnight = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::milliseconds sinceMidnight = time - midnight;
    return SYSTEMTIME::From(QDate(1970, 1, 1).addDays(midnight.time_since_epoch().count()),
                            QTime::fromMSecsSinceStartOfDay(static_cast<int>(sinceMidnight.count())));
}

HistoryResult QueryHistory(const HistoryQuery& query, const HistoryPageReader& readPage)
{
    HistoryResult result;
    result.complete = ReadPages(query, readPage, [&](std::span<CDataUnit> rows) {
        result.rows.insert(result.rows.end(), rows.begin(), rows.end());
        if (std::ssize(result.rows) / 2 > query.lastRows)  // not at every page, since trimming moves all rows
            KeepLast(result.rows, query.lastRows);
    });
    KeepLast(result.rows, query.lastRows);
    return result;
}

bool QueryHistoryPages(const HistoryQuery& query, const HistoryPageReader& readPage,
                       const HistoryRowsTaker& take)
{
    if (query.lastRows <= 0)
        return ReadPages(query, readPage, take);
    HistoryResult last = QueryHistory(query, readPage);
    for (size_t first = 0; first < last.rows.size(); first += kHistoryPageRows)
        take(std::span(last.rows).subspan(first,
                                          std::min<size_t>(kHistoryPageRows, last.rows.size() - first)));
    return last.complete;
}

}  // namespace vexo
