#pragma once

#include "core/device/history_query.h"

#include <QStringList>

#include <stop_token>

namespace vexo {

class CDatabaseDLL;
class CProjectObj;
class VariableHistory;

/// Where stored values come from. Pages are read in the background.
struct HistorySource {
    /// `database` must outlive the source.
    static HistorySource Of(const CDatabaseDLL& database);

    /// The table of a device, or for an empty id that of the global variables.
    std::function<QString(const QString& deviceId)> tableName;
    HistoryPageReader readPage;
    /// Another station whose rows are wanted; empty for this one's.
    QString station;
};

/// The stored values of some variables, one variable after the other, as the history dialog shows them.
class HistoryTable
{
public:
    enum Column { kIndex, kVariable, kTime, kValue, kColumnCount };

    /// Called again and again during long work. False gives the work up.
    using KeepGoing = std::function<bool()>;

    /// Appends the variable's values; `range` says which, and needs neither table nor name. A name that is no
    /// variable of the project is asked for with an empty table. False when the store failed or the work was
    /// given up.
    bool Append(const CProjectObj& project, const QString& variable, HistoryQuery range,
                const HistorySource& source, const KeepGoing& keepGoing);

    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    /// False when no row has a value, so that an export would hold the header alone.
    bool HasValues() const;
    /// The value is empty where the stored bytes do not fit the variable's block.
    QString CellText(int row, int column) const;
    /// The rows that have a value, as the content of a CSV file. Nothing when the work was given up.
    std::optional<QByteArray> ToCsv(const KeepGoing& keepGoing) const;

private:
    struct Series {
        QString name;
        bool isDigital;
    };

    struct Row {
        SYSTEMTIME time;
        std::optional<double> value;
        size_t series;
    };

    struct Found {
        std::vector<Row> rows;
        bool complete;
    };

    static Found Read(VariableHistory& history, size_t series, const HistoryQuery& range,
                      const HistorySource& source, const std::stop_token& givenUp);

    std::vector<Series> m_series;
    std::vector<Row> m_rows;
};

}  // namespace vexo
