#include "workbench/history/history_table.h"

#include "core/device/history_export.h"
#include "core/engine/background_work.h"
#include "core/engine/database_dll.h"
#include "core/engine/variable_history.h"
#include "core/model/project.h"
#include "core/platform/numbers.h"
#include "core/platform/text.h"
#include "core/platform/value_text.h"

namespace vexo {
namespace {

constexpr size_t kRowsBetweenPauses = 1024;
constexpr std::chrono::milliseconds kWaitBetweenPauses(2);

QByteArray CsvLine(QStringList fields)
{
    for (QString& field : fields)
        field = CsvField(field, QStringLiteral(";"));
    return EncodeText(fields.join(u" ; ")) + "\r\n";
}

}  // namespace

HistorySource HistorySource::Of(const CDatabaseDLL& database)
{
    return {std::bind_front(&CDatabaseDLL::GetDeviceTableName, &database),
            std::bind_front(&CDatabaseDLL::GetDeviceData, &database)};
}

bool HistoryTable::Append(const CProjectObj& project, const QString& variable, HistoryQuery range,
                          const HistorySource& source, const KeepGoing& keepGoing)
{
    const auto history = std::make_shared<VariableHistory>(project, variable);
    // A name that is no variable is still asked for, by that name alone.
    if (project.IsVariableExist(variable)) {
        if (!history->Exists())
            return true;
        range.table = source.tableName(history->GetDeviceID());
        range.name = history->GetStoredName();
    } else {
        range.table.clear();
        range.name = variable;
    }
    if (!source.station.isEmpty())
        range.table += '@' + source.station;  // the library's way of asking for another station's rows
    const size_t series = m_series.size();
    m_series.push_back({variable, history->IsDigital()});

    std::stop_source giveUp;
    std::future<Found> reading =
        RunInBackground([history, series, range, source, givenUp = giveUp.get_token()] {
            return Read(*history, series, range, source, givenUp);
        });
    while (!IsReady(reading, kWaitBetweenPauses)) {
        if (!keepGoing()) {
            giveUp.request_stop();
            return false;
        }
    }
    const Found found = reading.get();
    m_rows.insert(m_rows.end(), found.rows.begin(), found.rows.end());
    return found.complete;
}

HistoryTable::Found HistoryTable::Read(VariableHistory& history, size_t series, const HistoryQuery& range,
                                       const HistorySource& source, const std::stop_token& givenUp)
{
    const HistoryResult result = QueryHistory(range, [&](const auto&... request) {
        return givenUp.stop_requested() ? -1 : source.readPage(request...);
    });

    Found found{{}, result.complete};
    for (const CDataUnit& row : result.rows)
        found.rows.push_back({row.time, history.ValueOf(row), series});
    return found;
}

QString HistoryTable::CellText(int row, int column) const
{
    const Row& shown = m_rows[row];
    const Series& series = m_series[shown.series];
    switch (column) {
    case kIndex:
        return QString::number(row + 1);
    case kVariable:
        return series.name;
    case kTime:
        return shown.time.ToString();
    default:
        if (!shown.value)
            return {};
        return series.isDigital ? QString::number(Truncate(*shown.value))
                                : FormatStringDot(FormatFixed(*shown.value));
    }
}

bool HistoryTable::HasValues() const
{
    return std::ranges::any_of(m_rows, [](const Row& row) { return row.value.has_value(); });
}

std::optional<QByteArray> HistoryTable::ToCsv(const KeepGoing& keepGoing) const
{
    QByteArray csv = CsvLine({"Index", "Variable", "Time", "Data"});
    for (int row = 0; row < GetRowCount(); ++row) {
        if (row % kRowsBetweenPauses == 0 && !keepGoing())
            return std::nullopt;
        if (m_rows[row].value)
            csv += CsvLine({CellText(row, kIndex), CellText(row, kVariable), CellText(row, kTime),
                            CellText(row, kValue)});
    }
    return csv;
}

}  // namespace vexo
