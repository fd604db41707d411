#pragma once

#include "core/device/history_query.h"
#include "core/platform/shared_library.h"

namespace vexo {

/// The binding of the history library (docs/history.md). Without the library every call answers 0 or nothing.
/// Saving never waits; a query waits for the store unless that is known to be unreachable.
class CDatabaseDLL
{
public:
    /// Loads the library at `path`, by default the one in the program folder, and tells the user if that
    /// fails.
    explicit CDatabaseDLL(const QString& path = {});
    /// Closes the database if this binding opened it.
    ~CDatabaseDLL();
    Q_DISABLE_COPY_MOVE(CDatabaseDLL)

    bool IsLoaded() const { return m_library.IsLoaded(); }

    /// 1 when the store is reachable; call it again to ask. From then on rows are accepted either way.
    int OpenDatabase();
    int CloseDatabase();

    /// Records the device and returns the name of its table.
    QString CreateDeviceTable(int address, const QString& uniqueId, const QString& name) const;
    /// An empty id gives the table of the global variables.
    QString GetDeviceTableName(const QString& uniqueId) const;
    int CreateDayTable(int year, int month, int day) const;
    int CreateMonthTable(int year, int month) const;
    int CreateTable_Debug(const QString& table) const;

    /// Copies the rows and returns how many were accepted. They are committed within a second.
    int SaveDeviceData(std::span<const CDataUnit> rows) const;
    /// An event is committed at once, together with all rows before it.
    int SaveEvent(const CSaveEvent& event) const;
    /// What the operator should be told since the last call: the store is lost, or back. Show these; what
    /// belongs in the event log is stored there already.
    std::vector<CSaveEvent> TakeNotices() const;

    /// The whole answer to a query, for the history dialog.
    HistoryResult Query(const HistoryQuery& query) const;
    /// The same a page at a time, as `QueryHistoryPages`.
    bool QueryPages(const HistoryQuery& query, const HistoryRowsTaker& take) const;
    /// One page of it.
    int GetDeviceData(const QString& table, const QString& name, const HistoryBound& start,
                      const HistoryBound& end, std::span<CDataUnit, kHistoryPageRows> page) const;
    /// For reports: a variable's rows of each hour of a day, and of each day of a month. Their `time.hour` is
    /// below 24 and their `time.day` from 1 to 31.
    HistoryResult GetDayData(const QString& variable, int year, int month, int day) const;
    HistoryResult GetMonthData(const QString& variable, int year, int month) const;
    /// The number of rows in a table.
    int GetFileNameData(const QString& table) const;

private:
    template <class Signature, class... Arguments>
    int Call(const char* name, Arguments... arguments) const;

    SharedLibrary m_library;
    bool m_opened = false;
};

}  // namespace vexo
