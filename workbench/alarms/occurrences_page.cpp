#include "workbench/alarms/occurrences_page.h"

namespace vexo {
namespace {

enum OccurrenceColumn { kBegin, kEnd, kCaption };

bool IsOpen(const SYSTEMTIME& end)
{
    return end.year == 0;
}

}  // namespace

AlarmOccurrencesPage::AlarmOccurrencesPage(const AlarmEventList& occurrences)
    : AlarmSheetPage("alarms", {{tr("Start time"), 185}, {tr("End time"), 185}, {tr("Caption"), 260}})
    , m_occurrences(occurrences)
{}

void AlarmOccurrencesPage::Refresh()
{
    if (m_occurrences.size() < m_rowOfPosition.size())
        ForgetRows();  // the run has let its oldest occurrences go
    ++m_refreshes;
    m_rowOfPosition.resize(m_occurrences.size());
    for (size_t position = 0; position < m_occurrences.size(); ++position) {
        const CAlarmEventObj& occurrence = *m_occurrences[position];
        if (occurrence.GetType() != AlarmEventType::Condition)
            continue;
        // Alarms that share a row show as open for as long as any of them is.
        Row& row = RowOf(occurrence, position);
        const SYSTEMTIME& end = occurrence.GetTimeEnd();
        const bool isShared = std::exchange(row.seenInRefresh, m_refreshes) == m_refreshes;
        if (!isShared || IsOpen(end) || (!IsOpen(row.end) && end > row.end))
            row.end = end;
    }
    ShowNewRows(m_rows.size());
    Grid().viewport()->update();
}

void AlarmOccurrencesPage::ForgetRows()
{
    Grid().ResetRows(0);
    m_rows.clear();
    m_rowOfBeginAndCaption.clear();
}

AlarmOccurrencesPage::Row& AlarmOccurrencesPage::RowOf(const CAlarmEventObj& occurrence, size_t position)
{
    const SYSTEMTIME& begin = occurrence.GetTimeBegin();
    const QString& caption = occurrence.GetCaption();
    size_t& index = m_rowOfPosition[position];
    if (index < m_rows.size() && m_rows[index].begin == begin && m_rows[index].caption == caption)
        return m_rows[index];

    index = m_rowOfBeginAndCaption.try_emplace({begin, caption.toCaseFolded()}, m_rows.size()).first->second;
    if (index == m_rows.size())
        m_rows.push_back({caption, begin, {}});
    return m_rows[index];
}

QString AlarmOccurrencesPage::CellText(int row, int column) const
{
    const Row& shown = m_rows[row];
    if (column == kCaption)
        return shown.caption.simplified();
    return CAlarmEventObj::FormatTime(column == kBegin ? shown.begin : shown.end);
}

}  // namespace vexo
