#include "designer/pages/report_pages.h"

#include "core/elements/reports/query_button.h"
#include "core/platform/paths.h"
#include "core/platform/prompts.h"

namespace vexo {
namespace {

using Query = CDrawButtonDbSearch;
constexpr int kMostCount = std::numeric_limits<int>::max();

std::optional<QString> ChooseExportFolder(QWidget* /*parent*/, const QString& present)
{
    const QString folder = ChooseFolder("export file path", ProgramPath(present));
    if (folder.isEmpty())
        return std::nullopt;
    return folder.endsWith('/') ? folder : folder + '/';
}

void DescribeFile(PageBuilder<Query>& page)
{
    const Options decimals{{"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}};
    page.Group("Export")
        .Text("Title", &Query::GetFileTitle, &Query::SetFileTitle)
        .Text("Description", &Query::GetNote, &Query::SetNote)
        .Picker("Export path", ChooseExportFolder, &Query::GetFilePath, &Query::SetFilePath)
        .Variable(
            "Variable", [](const Query& query) { return query.GetVariable(); }, &Query::SetVariable)
        .Choice("Decimals", decimals, &Query::GetScaleDecimals, &Query::SetScaleDecimals);
    page.Group("Column Caption")
        .Text("Index", &Query::GetCaptionOf<0>, &Query::SetCaptionOf<0>)
        .Text("Variable", &Query::GetCaptionOf<1>, &Query::SetCaptionOf<1>)
        .Text("Time", &Query::GetCaptionOf<2>, &Query::SetCaptionOf<2>)
        .Text("Value", &Query::GetCaptionOf<3>, &Query::SetCaptionOf<3>);

    page.Group("Statistics").Check("Enable", &Query::GetTongji, &Query::SetTongji);
    page.Text("Description", &Query::GetTextBeforeTotal, &Query::SetTextBeforeTotal)
        .EnabledIf(&Query::GetTongji);
    page.Text("Unit", &Query::GetTextAfterTotal, &Query::SetTextAfterTotal).EnabledIf(&Query::GetTongji);
}

void DescribeSchedule(PageBuilder<Query>& page)
{
    const Options schedules{{"Hourly", kExportHourly},
                            {"Daily", kExportDaily},
                            {"Weekly", kExportWeekly},
                            {"Monthly", kExportMonthly}};
    const Options weekdays{{"Monday", 1}, {"Tuesday", 2},  {"Wednesday", 3}, {"Thursday", 4},
                           {"Friday", 5}, {"Saturday", 6}, {"Sunday", 0}};
    const auto is = [](int schedule) {
        return [schedule](const Query& query) { return query.GetTimerType() == schedule; };
    };

    page.RadioGroup("Timer type", schedules, &Query::GetTimerType, &Query::SetTimerType);
    page.Integer("Minute", 0, 59, &Query::GetMinute, &Query::SetMinute);
    page.Integer("Hour", 0, 23, &Query::GetHour, &Query::SetHour).EnabledIf(std::not_fn(is(kExportHourly)));
    page.Choice("Week", weekdays, &Query::GetWeekday, &Query::SetWeekday).EnabledIf(is(kExportWeekly));
    page.Integer("Day", 1, 31, &Query::GetDay, &Query::SetDay).EnabledIf(is(kExportMonthly));
}

void DescribeLimits(PageBuilder<Query>& page)
{
    const Options units{{"Hour", kIntervalHours}, {"Minute", kIntervalMinutes}, {"Second", kIntervalSeconds}};
    const auto getUnit = [](const Query& query) -> int {
        const int unit = query.GetTimeOffsetUnit();
        return unit == kIntervalHours || unit == kIntervalMinutes ? unit : kIntervalSeconds;
    };

    page.Group("Query").Check("Offset time", &Query::GetTimeOffsetEnable, &Query::SetTimeOffsetEnable);
    page.Integer("Interval", 0, kMostCount, &Query::GetTimeOffset, &Query::SetTimeOffset)
        .EnabledIf(&Query::GetTimeOffsetEnable);
    page.Choice("Time unit", units, getUnit, &Query::SetTimeOffsetUnit)
        .EnabledIf(&Query::GetTimeOffsetEnable);
    page.Check("Record count", &Query::GetRecordCountEnable, &Query::SetRecordCountEnable);
    page.Integer("Records", -1, kMostCount, &Query::GetRecordCount, &Query::SetRecordCount)
        .EnabledIf(&Query::GetRecordCountEnable);
}

}  // namespace

void CPropertyExtButtonDbSearch::Describe(PageBuilder<CDrawButtonDbSearch>& page)
{
    DescribeFile(page);
    page.NextColumn();
    DescribeSchedule(page);
    DescribeLimits(page);
}

}  // namespace vexo
