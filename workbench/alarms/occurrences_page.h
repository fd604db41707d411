#pragma once

#include "core/model/alarm_event.h"
#include "workbench/alarms/grid_page.h"

#include <map>

namespace vexo {

/// The "Alarm" page during a run: every alarm that has occurred, with its start and, once it is over, its
/// end.
class AlarmOccurrencesPage : public AlarmSheetPage
{
    Q_OBJECT

public:
    /// `occurrences` must outlive the page.
    explicit AlarmOccurrencesPage(const AlarmEventList& occurrences);

    void Refresh() override;

private:
    struct Row {
        QString caption;
        SYSTEMTIME begin;
        SYSTEMTIME end;
        uint64_t seenInRefresh = 0;
    };

    QString CellText(int row, int column) const override;
    void ForgetRows();
    Row& RowOf(const CAlarmEventObj& occurrence, size_t position);

    const AlarmEventList& m_occurrences;
    std::vector<Row> m_rows;
    std::map<std::pair<SYSTEMTIME, QString>, size_t> m_rowOfBeginAndCaption;
    std::vector<size_t> m_rowOfPosition;  ///< as of the last refresh; it spares nearly every search
    uint64_t m_refreshes = 0;
};

}  // namespace vexo
