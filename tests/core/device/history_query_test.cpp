#include "core/device/history_query.h"
#include "tests/support/test_support.h"

namespace vexo {
namespace {

/// A history that answers as the library does: from the start's second on, leaving out the rows of that
/// second with a smaller id than asked for, a page at a time.
class PagedHistory
{
public:
    explicit PagedHistory(int rows, int rowsPerSecond = 10)
    {
        const QDateTime first(QDate(2024, 3, 1), QTime(8, 0));
        for (int i = 0; i < rows; ++i) {
            CDataUnit row;
            row.id = i + 1;
            row.time = SYSTEMTIME::From(first.addSecs(i / rowsPerSecond));
            row.value = i;
            m_rows.push_back(row);
        }
    }

    HistoryPageReader Reader(int failAtCall = 0)
    {
        return [this, failAtCall](const QString&, const QString&, const HistoryBound& start,
                                  const HistoryBound&, std::span<CDataUnit, kHistoryPageRows> page) {
            if (++calls == failAtCall)
                return -1;
            int count = 0;
            for (const CDataUnit& row : m_rows) {
                const auto time = ToWallSeconds(row.time);
                const bool after = start.IsOpen() || time > start.Time() ||
                                   (time == start.Time() && row.id >= start.firstId);
                if (after && count < kHistoryPageRows)
                    page[count++] = row;
            }
            return count;
        };
    }

    int calls = 0;

private:
    std::vector<CDataUnit> m_rows;
};

std::vector<int> Ids(const HistoryResult& result)
{
    std::vector<int> ids;
    for (const CDataUnit& row : result.rows)
        ids.push_back(row.id);
    return ids;
}

std::vector<int> Range(int first, int last)
{
    std::vector<int> ids;
    for (int id = first; id <= last; ++id)
        ids.push_back(id);
    return ids;
}

TEST(HistoryQuery, AsksForAnotherPageOnlyAfterAFullOne)
{
    const struct {
        int rows;
        int calls;
    } cases[] = {{1023, 1}, {1024, 2}, {2100, 3}, {0, 1}};
    for (const auto& c : cases) {
        PagedHistory history(c.rows);
        const HistoryResult result = QueryHistory({}, history.Reader());
        EXPECT_TRUE(result.complete);
        EXPECT_EQ(history.calls, c.calls) << c.rows;
        EXPECT_EQ(Ids(result), Range(1, c.rows)) << "no row is dropped or repeated between pages";
    }
}

TEST(HistoryQuery, KeepsTheLastRowsAndWhatCameBeforeAFailure)
{
    PagedHistory history(3000);
    EXPECT_EQ(Ids(QueryHistory({.lastRows = 5}, history.Reader())), Range(2996, 3000));

    PagedHistory failing(3000);
    const HistoryResult result = QueryHistory({}, failing.Reader(2));
    EXPECT_FALSE(result.complete);
    EXPECT_EQ(Ids(result), Range(1, 1024));
}

}  // namespace
}  // namespace vexo
