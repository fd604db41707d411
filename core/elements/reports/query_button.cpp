#include "core/elements/reports/query_button.h"

#include "core/diagram/element_kinds.h"
#include "core/elements/switches/bevel_button.h"
#include "core/platform/painter.h"
#include "core/platform/paths.h"
#include "core/platform/prompts.h"

#include <QDir>
#include <QFileInfo>

namespace vexo {

namespace {

constexpr int kLongestTitle = 99;

std::chrono::seconds LengthOf(int unit)
{
    using namespace std::chrono_literals;
    if (unit == kIntervalHours)
        return 1h;
    return unit == kIntervalMinutes ? 60s : 1s;
}

}  // namespace

CDrawButtonDbSearch::CDrawButtonDbSearch()
{
    InitColor(&ElementColors::fore, kWhite);
    InitColor(&ElementColors::back, kLightGray);
    SetUseVariableValue(false);
    SetAllowActionType(AllowedActions::None);

    SetActionEnable(ActionSlot::Press, true);
    GetAction_Real(ActionSlot::Press).SetActionType(ActionType::Task);
    GetAction_Real(ActionSlot::Press).SetNeedInputData(false);
}

QStringList CDrawButtonDbSearch::GetColumnCaption() const
{
    return {m_captions.begin(), m_captions.begin() + kCaptions};
}

void CDrawButtonDbSearch::SetColumnCaption(const QStringList& captions)
{
    std::ranges::copy(captions.mid(0, kCaptions), m_captions.begin());
}

void CDrawButtonDbSearch::Serialize(Archive& archive)
{
    SerializeHead(archive);
    archive.Transfer(m_captions, m_decimals, m_schedule, m_folder, m_fileTitle);
    archive.Transfer(m_interval, m_intervalUnit, m_recordCount, m_beforeTotal, m_afterTotal, m_note);
    archive.Transfer(m_start.used, m_useInterval, m_end.used, m_useRecordCount, m_withTotal);
    archive.Transfer(m_time, m_start.time, m_end.time);
}

void CDrawButtonDbSearch::Draw(Painter& painter, const Rect& rect)
{
    painter.SetBkMode(BkMode::Transparent);
    PaintBevelButton(painter, rect, m_currentColors.back, m_designColors.back, false);
    if (const Rect well = rect.Normalized().Deflated(4, 4); IsButtonDown() && !well.IsEmpty())
        painter.DrawEdge(well, Edge::Sunken);

    const Painter::Scope scope(painter);
    const QString caption = GetTitle().left(kLongestTitle);
    const Rect place =
        CutBevelCaption(painter, rect, IsButtonDown(), GetLogFont().Scaled(GetZoom()), caption);
    DrawText(painter, place, m_currentColors.fore, caption);
}

void CDrawButtonDbSearch::SetRuning(bool running)
{
    Instrument::SetRuning(running);
    m_job->done = false;
}

void CDrawButtonDbSearch::CollectVariables(QStringList& names) const
{
    Instrument::CollectVariables(names);
    // The button takes no values, but the variable must be read for there to be a history.
    if (!GetVariable().isEmpty())
        names.append(GetVariable());
}

bool CDrawButtonDbSearch::IsOnTimer()
{
    const SYSTEMTIME now = GetLocalTime();
    if (now.minute != m_time.minute) {
        m_job->done = false;
        return false;
    }
    return !m_job->done && IsScheduledHour(now);
}

bool CDrawButtonDbSearch::IsScheduledHour(const SYSTEMTIME& now) const
{
    const bool atHour = now.hour == m_time.hour;
    switch (m_schedule) {
    case kExportHourly:
        return true;
    case kExportDaily:
        return atHour;
    case kExportWeekly:
        return atHour && now.dayOfWeek == m_time.dayOfWeek;
    case kExportMonthly:
        return atHour && now.day == m_time.day;
    default:
        return false;
    }
}

HistoryQuery CDrawButtonDbSearch::MakeQuery() const
{
    HistoryQuery query;
    query.from = GetTimeStart().value_or(SYSTEMTIME());
    query.to = GetTimeEnd().value_or(SYSTEMTIME());
    if (m_useInterval && m_interval > 0)
        query.step = m_interval * LengthOf(m_intervalUnit);
    if (m_useRecordCount && m_recordCount > 0)
        query.lastRows = m_recordCount;
    return query;
}

QString CDrawButtonDbSearch::GetExportFolder() const
{
    return QDir::cleanPath(ProgramPath(m_folder.isEmpty() ? QStringLiteral("Export") : m_folder));
}

void CDrawButtonDbSearch::ExportExecute(const QString& file)
{
    *m_job = {.done = true, .lastFile = file};
}

bool CDrawButtonDbSearch::OpenLastExport() const
{
    const QFileInfo file(GetLastFile());
    if (file.isFile() && file.suffix() == u"csv")
        return OpenInDesktop(GetLastFile());

    // The folder is a text of the project and may name a program, which the desktop would run.
    const QString folder = GetExportFolder();
    if (m_folder.isEmpty())
        QDir().mkpath(folder);
    return QFileInfo(folder).isDir() && OpenInDesktop(folder);
}

const KindRegistration kRegistration{KindRow<CDrawButtonDbSearch>()};

}  // namespace vexo
