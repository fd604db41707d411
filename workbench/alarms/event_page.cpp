#include "workbench/alarms/event_page.h"

#include "core/model/project.h"

namespace vexo {
namespace {

/// The oldest go, a tenth of this at a time. The history's event log keeps them.
constexpr size_t kKeptRows = 100'000;
/// Most events repeat a few texts ("The action [Pump] is succeed!"), so the rows share them. Texts that vary
/// would fill the set, which is then begun again.
constexpr qsizetype kSharedTexts = 1'000;

}  // namespace

CPropertyAlarmEvent_Event::CPropertyAlarmEvent_Event(CProjectObj& project)
    : AlarmSheetPage("events", {{tr("Time"), 160}, {tr("Caption"), 450}})
    , m_project(project)
{}

void CPropertyAlarmEvent_Event::Refresh()
{
    const SYSTEMTIME now = GetLocalTime();
    for (const QString& text : m_project.GetRunningAlarmEventObj())
        m_rows.push_back({now, Shared(text)});
    if (m_rows.size() > kKeptRows + kKeptRows / 10) {
        Grid().ResetRows(0);
        m_rows.erase(m_rows.begin(), m_rows.end() - kKeptRows);
    }
    ShowNewRows(m_rows.size());
}

QString CPropertyAlarmEvent_Event::Shared(const QString& text)
{
    if (m_texts.size() >= kSharedTexts)
        m_texts.clear();
    return *m_texts.insert(text);
}

QString CPropertyAlarmEvent_Event::CellText(int row, int column) const
{
    return column == 0 ? m_rows[row].time.ToString() : m_rows[row].text;
}

}  // namespace vexo
