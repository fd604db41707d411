#include "core/engine/timed_export.h"

#include "core/device/history_export.h"
#include "core/elements/reports/query_button.h"
#include "core/engine/variable_history.h"
#include "core/engine/win_app.h"
#include "core/model/project.h"
#include "core/platform/names.h"
#include "core/platform/paths.h"
#include "core/platform/value_text.h"

#include <QDir>

#include <cmath>

namespace vexo {
namespace {

/// Neither is set when there was nothing to export.
struct Outcome {
    QString file;
    QString error;
};

QString ShortText(double value)
{
    return FormatStringDot(FormatFixed(value));
}

QString FileName(const CDrawButtonDbSearch& button, const CProjectObj& project)
{
    QString prefix = button.GetFileTitle();
    if (prefix.isEmpty())
        prefix = GetTitleFromNameWithExt(GetNameFromNamePath(project.GetProjectName()));
    if (prefix.isEmpty())
        prefix = "vexoPlant";
    const SYSTEMTIME now = GetLocalTime();
    return prefix +
           QString::asprintf("_%d_%d_%d_%d_%d.csv", now.year, now.month, now.day, now.hour, now.minute);
}

/// Gives each row its value as a text, and returns the summary line, if one is wanted.
QString ExportFormat(bool digital, const CDrawButtonDbSearch& button, const QString& separator,
                     std::vector<CDataUnit>& rows)
{
    const double divisor = std::pow(10, std::max(0, button.GetScaleDecimals()));
    double sum = 0;
    for (CDataUnit& row : rows) {
        row.data = digital ? QString::number(Truncate(row.value)) : ShortText(row.value / divisor);
        if (!digital)
            sum += row.value / divisor;
    }
    if (!button.GetTongji())
        return {};
    return CsvField(button.GetTextBeforeTotal(), separator) + separator.repeated(3) +
           CsvField(ShortText(sum) + ' ' + button.GetTextAfterTotal(), separator) + '\n';
}

Outcome Scan_Special_DbSearch(const CDrawButtonDbSearch& button, const CProjectObj& project, CVexoWinApp& app)
{
    const QString variable = button.GetVariable();
    HistoryResult history = SearchFromDatabase(project, app.Database(), variable, button.MakeQuery());
    if (!history.complete)
        return {.error = "The history cannot be read"};
    if (history.rows.empty())
        return {};

    const QString folder = button.GetExportFolder();
    const std::optional<QString> file = ResolveInside(folder, FileName(button, project));
    if (!file)
        return {.error = "The file name leads out of the export folder"};
    QDir().mkpath(folder);

    const QString& separator = app.GetCsvFengefu();
    const QString summary =
        ExportFormat(project.IsVariableExist_Digital(variable), button, separator, history.rows);
    QString reason;
    if (!Export_Database(separator, *file, button.GetNote(), summary, button.GetColumnCaption(), history.rows,
                         &reason))
        return {.error = *file + ": " + reason};
    return {.file = *file};
}

}  // namespace

QStringList RunDueExports(std::span<const std::weak_ptr<CDiagramEntity>> elements, const CProjectObj& project,
                          CVexoWinApp& app)
{
    // All are asked first, since a long export may outlast the minute in which the next is due.
    std::vector<std::shared_ptr<CDrawButtonDbSearch>> due;
    for (const auto& element : elements) {
        const auto button = std::dynamic_pointer_cast<CDrawButtonDbSearch>(element.lock());
        if (button && button->IsOnTimer() && !button->GetVariable().isEmpty())
            due.push_back(button);
    }

    QStringList failures;
    for (const auto& button : due) {
        const Outcome outcome = Scan_Special_DbSearch(*button, project, app);
        button->ExportExecute(outcome.file);
        if (!outcome.error.isEmpty())
            failures << QString("The export of [%1] failed! %2").arg(button->GetVariable(), outcome.error);
    }
    return failures;
}

}  // namespace vexo
