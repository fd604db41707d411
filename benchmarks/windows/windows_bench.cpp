#include "benchmarks/support/measure.h"
#include "core/forms/text_grid.h"
#include "core/model/project.h"
#include "workbench/alarms/alarm_sheet.h"
#include "workbench/history/history_dialog.h"
#include "workbench/selection/variable_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdlib>

namespace vexo {
namespace {

constexpr int kVariables = 100'000;
constexpr int kAlarms = 100'000;
constexpr int kHistoryRows = 500'000;

/// The time to jump to another place of the grid and paint it.
double MeasureScrollMs(const QWidget& window, const QString& gridName, int expectedRows)
{
    auto& grid = *window.findChild<TextGrid*>(gridName);
    if (grid.GetRowCount() != expectedRows)
        std::exit(1);
    constexpr int kJumps = 21;
    int jump = 0;
    return MeasureMedianMs(kJumps, [&] {
        grid.ChooseRow(jump++ * (expectedRows / kJumps));
        grid.grab();
    });
}

void MeasureVariableSelection(const CProjectObj& project)
{
    Report("variables_open_ms", MeasureMedianMs(5, [&] {
               CSelectVariantDlg dialog(project);
               dialog.SetName("Var99999");
               dialog.grab();
           }));
}

void MeasureAlarmSheet(CProjectObj& project)
{
    for (int i = 0; i < kAlarms; ++i) {
        auto& alarm = project.GetAlarmEventRuningObjs().emplace_back(std::make_unique<CAlarmEventObj>());
        alarm->SetCaption(QString("Alarm %1").arg(i));
        alarm->Start(nullptr);
    }
    CPropertyAlarmEvent sheet(project, true);
    Report("alarms_open_ms", MeasureMs([&] { sheet.Create(); }));
    Report("alarms_refresh_ms", MeasureMedianMs(9, [&] { sheet.Refresh(); }));
    Report("alarms_scroll_ms", MeasureScrollMs(sheet, "alarms", kAlarms));
}

/// Answers from memory, so that only the dialog is measured.
HistorySource MakeHistory(int rows)
{
    const auto readPage = [left = std::make_shared<int>(rows)](const auto&, const auto&, const auto&,
                                                               const auto&, std::span<CDataUnit> page) {
        const int count = std::min(*left, kHistoryPageRows);
        for (CDataUnit& row : page.first(count)) {
            row.time = {2024, 1, 2, 2, 3, 4, 5};
            row.value = --*left / 8.0;
        }
        return count;
    };
    return {[](const QString&) { return kGlobalTableName; }, readPage};
}

void MeasureHistory(const CProjectObj& project, int rows, const std::string& prefix)
{
    CDatabaseDialog dialog(project, MakeHistory(rows));
    dialog.SetVariables({"Var1"});
    dialog.show();
    QApplication::processEvents();

    QElapsedTimer sinceTick;
    qint64 longestStall = 0;
    const auto tick = [&] { longestStall = std::max(longestStall, sinceTick.restart()); };
    QTimer scan;
    scan.callOnTimeout(tick);
    scan.start(1);
    sinceTick.start();
    const double search = MeasureMs([&] { dialog.findChild<QAbstractButton*>("search")->click(); });
    tick();

    Report((prefix + "_search_ms").c_str(), search);
    Report((prefix + "_longest_stall_ms").c_str(), static_cast<double>(longestStall));
    Report((prefix + "_scroll_ms").c_str(), MeasureScrollMs(dialog, "values", rows));
}

}  // namespace
}  // namespace vexo

int main(int argc, char** argv)
{
    using namespace vexo;
    const QApplication application(argc, argv);

    CProjectObj project;
    VariableList variables;
    for (int i = 0; i < kVariables; ++i)
        variables.push_back(std::make_unique<CVariableObj>(QString("Var%1").arg(i), false));
    project.VariableDefine({}, variables);

    MeasureVariableSelection(project);
    MeasureAlarmSheet(project);
    MeasureHistory(project, kHistoryRows / 1000, "history_reference");
    MeasureHistory(project, kHistoryRows, "history");
}
