#include "core/engine/timed_export.h"

#include "core/device/history_export.h"
#include "core/elements/reports/query_button.h"
#include "core/engine/background_work.h"
#include "core/engine/run_engine.h"
#include "core/engine/variable_history.h"
#include "core/engine/win_app.h"
#include "core/model/project.h"
#include "core/platform/names.h"
#include "core/platform/paths.h"
#include "core/platform/value_text.h"

#include <QDir>
#include <QTimerEvent>

#include <cmath>

namespace vexo {
namespace {

/// One export, with copies of all that it needs of the button and the project.
struct Order {
    std::unique_ptr<VariableHistory> history;
    HistoryQuery query;
    QString folder;
    QString fileName;
    QString separator;
    QString note;
    QStringList captions;
    int decimals = 0;
    bool withTotal = false;
    QString beforeTotal;
    QString afterTotal;
};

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

Order OrderOf(const CDrawButtonDbSearch& button, const RunEngine& engine)
{
    return {.history = std::make_unique<VariableHistory>(engine.Project(), button.GetVariable()),
            .query = button.MakeQuery(),
            .folder = button.GetExportFolder(),
            .fileName = FileName(button, engine.Project()),
            .separator = engine.App().GetCsvFengefu(),
            .note = button.GetNote(),
            .captions = button.GetColumnCaption(),
            .decimals = button.GetScaleDecimals(),
            .withTotal = button.GetTongji(),
            .beforeTotal = button.GetTextBeforeTotal(),
            .afterTotal = button.GetTextAfterTotal()};
}

/// Gives each row its value as a text, and adds the analog values to the sum.
void ExportFormat(const Order& order, std::span<CDataUnit> rows, double& sum)
{
    const bool digital = order.history->IsDigital();
    const double divisor = std::pow(10, std::max(0, order.decimals));
    for (CDataUnit& row : rows) {
        row.data = digital ? QString::number(Truncate(row.value)) : ShortText(row.value / divisor);
        if (!digital)
            sum += row.value / divisor;
    }
}

/// The summary line, if one is wanted.
QString Summary(const Order& order, double sum)
{
    if (!order.withTotal)
        return {};
    return CsvField(order.beforeTotal, order.separator) + order.separator.repeated(3) +
           CsvField(ShortText(sum) + ' ' + order.afterTotal, order.separator) + '\n';
}

/// The rows go to the file a page at a time, which is opened at the first.
Outcome Scan_Special_DbSearch(const Order& order, const CDatabaseDLL& database)
try {
    const std::optional<QString> file = ResolveInside(order.folder, order.fileName);
    std::optional<HistoryCsvFile> csv;
    QString error;
    double sum = 0;
    const bool complete =
        order.history->SearchPagesFromDatabase(database, order.query, [&](std::span<CDataUnit> rows) {
            if (!error.isEmpty())
                return;
            if (!file) {
                error = "The file name leads out of the export folder";
                return;
            }
            if (!csv) {
                QDir().mkpath(order.folder);
                csv.emplace(*file, order.separator);
                if (!csv->Begin(order.captions, order.note))
                    error = *file + ": " + csv->ErrorString();
            }
            ExportFormat(order, rows, sum);
            if (error.isEmpty() && !csv->Add(rows))
                error = *file + ": " + csv->ErrorString();
        });
    if (!complete)
        return {.error = "The history cannot be read"};
    if (!error.isEmpty())
        return {.error = error};
    if (!csv)
        return {};
    if (!csv->Finish(Summary(order, sum)))
        return {.error = *file + ": " + csv->ErrorString()};
    return {.file = *file};
} catch (const std::bad_alloc&) {
    return {.error = "There are too many rows"};  // only the last rows of a range are held
}

/// An export that is under way. It belongs to the engine, and deletes itself once it has told its outcome.
class RunningExport : public QObject
{
public:
    RunningExport(const std::shared_ptr<CDrawButtonDbSearch>& button, RunEngine& engine)
        : QObject(&engine)
        , m_engine(engine)
        , m_button(button)
        , m_variable(button->GetVariable())
        , m_outcome(RunInBackground([order = OrderOf(*button, engine), &database = engine.App().Database()] {
            return Scan_Special_DbSearch(order, database);
        }))
    {
        startTimer(std::chrono::milliseconds(100));
    }

private:
    void timerEvent(QTimerEvent* event) override
    {
        if (!IsReady(m_outcome))
            return;
        killTimer(event->timerId());
        deleteLater();
        const Outcome outcome = m_outcome.get();
        if (const auto button = m_button.lock())
            button->ExportExecute(outcome.file);
        if (!outcome.error.isEmpty())
            m_engine.AddEvent(kActionEvent,
                              QString("The export of [%1] failed! %2").arg(m_variable, outcome.error));
    }

    RunEngine& m_engine;
    std::weak_ptr<CDrawButtonDbSearch> m_button;
    QString m_variable;
    std::future<Outcome> m_outcome;
};

}  // namespace

void StartDueExports(std::span<const std::weak_ptr<CDiagramEntity>> elements, RunEngine& engine)
{
    for (const auto& element : elements) {
        const auto button = std::dynamic_pointer_cast<CDrawButtonDbSearch>(element.lock());
        if (!button || !button->IsOnTimer() || button->GetVariable().isEmpty())
            continue;
        button->ExportExecute(button->GetLastFile());  // or it would be due again while it is under way
        new RunningExport(button, engine);
    }
}

}  // namespace vexo
