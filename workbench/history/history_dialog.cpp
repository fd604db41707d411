#include "workbench/history/history_dialog.h"

#include "core/forms/text_grid.h"
#include "core/platform/files.h"
#include "core/platform/paths.h"
#include "core/platform/prompts.h"
#include "workbench/history/range_panel.h"
#include "workbench/selection/variable_dialog.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace vexo {
namespace {

/// Well below the period of the station's scan.
constexpr int kLongestPauseMs = 20;
constexpr int kNamesInFileName = 3;
/// What the store keeps of a name.
constexpr int kStationNameLength = 99;

using Look = TextGrid::Column::Look;

}  // namespace

CDatabaseDialog::CDatabaseDialog(const CProjectObj& project, HistorySource source, QWidget* parent)
    : FormDialog("history", tr("Database"), parent, QDialogButtonBox::Ok)
    , m_project(project)
    , m_source(std::move(source))
    , m_controls(MakeWidget<QWidget>("controls", {}))
    , m_names(MakeWidget<QPlainTextEdit>("chosen variables", tr("The variables to search for")))
    , m_range(new HistoryRangePanel)
    , m_station(MakeWidget<QLineEdit>("station", tr("Another station's name, to search its rows on a shared "
                                                    "server; empty for this station's")))
    , m_found(MakeWidget<QLabel>("found", tr("How many rows the last search found")))
    , m_grid(new TextGrid("values",
                          {{tr("Index"), 80, Look::Index},
                           {tr("Variable"), 200, Look::Centered},
                           {tr("Time"), 200, Look::Centered},
                           {tr("Value"), 120, Look::Centered}},
                          [this](int row, int column) { return m_table.CellText(row, column); }))
{
    AllowResizing();
    BuildControls();
    Body().addWidget(m_controls);
    Body().addWidget(m_grid, 1);
    Body().addWidget(m_found);

    // Enter in a field of the range searches, instead of closing the dialog.
    findChild<QPushButton*>("search")->setDefault(true);
}

void CDatabaseDialog::BuildControls()
{
    auto* choose = MakeWidget<QPushButton>("choose", tr("Choose the variables"), tr("&Variable"));
    auto* search = MakeWidget<QPushButton>("search", tr("Show their stored values"), tr("&Search"));
    auto* save = MakeWidget<QPushButton>("export", tr("Write the rows shown to a CSV file"), tr("&Export"));
    m_names->setReadOnly(true);
    m_names->setFixedHeight(3 * fontMetrics().height());

    auto* top = new QHBoxLayout;
    auto* layout = new QGridLayout(m_controls);
    layout->setContentsMargins({});
    layout->addLayout(top, 0, 0, 1, 3);
    top->addWidget(choose, 0, Qt::AlignTop);
    top->addWidget(m_names);
    layout->addWidget(m_range, 1, 0, 2, 1);
    layout->setColumnStretch(1, 1);
    layout->setColumnMinimumWidth(1, 12);
    layout->addWidget(search, 1, 2);
    layout->addWidget(save, 2, 2);

    // Stations that share a server each see their own rows, unless the user names another.
    auto* stationRow = new QHBoxLayout;
    auto* stationLabel = new QLabel(tr("St&ation"));
    stationLabel->setBuddy(m_station);
    m_station->setPlaceholderText(tr("this station"));
    m_station->setMaxLength(kStationNameLength);
    stationRow->addWidget(stationLabel);
    stationRow->addWidget(m_station, 1);
    layout->addLayout(stationRow, 3, 0);

    connect(choose, &QPushButton::clicked, this, &CDatabaseDialog::ChooseVariables);
    connect(search, &QPushButton::clicked, this, &CDatabaseDialog::Search);
    connect(save, &QPushButton::clicked, this, &CDatabaseDialog::Export);
}

void CDatabaseDialog::SetVariables(const QStringList& names)
{
    m_variables = names;
    m_names->setPlainText(names.join(u','));
}

void CDatabaseDialog::done(int result)
{
    m_isGivenUp = true;
    FormDialog::done(result);
}

void CDatabaseDialog::ChooseVariables()
{
    CSelectVariantDlg selection(m_project, VariableKinds::Both, this);
    selection.SetMultiple(true);
    if (selection.DoModal())
        SetVariables(selection.GetNames());
}

bool CDatabaseDialog::RequireVariables() const
{
    if (m_variables.isEmpty())
        ShowError(tr("Please select at least one variable!"), kRefusalCaption);
    return !m_variables.isEmpty();
}

void CDatabaseDialog::Search()
{
    if (!RequireVariables())
        return;
    m_grid->ResetRows(0);
    m_table = {};

    const HistoryQuery range = m_range->GetRange();
    HistorySource source = m_source;
    source.station = m_station->text().trimmed();
    bool complete = true;
    WhileBusy([&](const HistoryTable::KeepGoing& keepGoing) {
        for (qsizetype i = 0; complete && i < m_variables.size(); ++i) {
            complete = m_table.Append(m_project, m_variables[i], range, source, keepGoing);
            m_grid->GrowTo(m_table.GetRowCount());
        }
    });
    const int found = m_table.GetRowCount();
    m_found->setText(found == 0 ? tr("No rows were found.") : tr("Rows found: %1").arg(found));
    if (!complete && !m_isGivenUp)
        ShowError(tr("The history could not be read to its end, so rows are missing."), kRefusalCaption);
}

void CDatabaseDialog::Export()
{
    if (!RequireVariables())
        return;
    if (!m_table.HasValues()) {
        ShowInformation(tr("There is nothing to export: search first, for rows that have values."),
                        windowTitle());
        return;
    }
    const QString path = AskForExportPath();
    if (path.isEmpty())
        return;

    std::optional<QByteArray> csv;
    WhileBusy([&](const HistoryTable::KeepGoing& keepGoing) { csv = m_table.ToCsv(keepGoing); });
    QString reason = tr("The dialog was closed.");
    if (!csv || !SaveFile(path, *csv, &reason))
        ShowError(tr("The export to %1 failed.\n%2").arg(path, reason), kRefusalCaption);
}

QString CDatabaseDialog::AskForExportPath() const
{
    const QString name =
        WithForwardSlashes(m_variables.mid(0, kNamesInFileName).join(u'_')).replace(u'/', u'_');
    return ChooseFileToSave({}, ProgramPath(name + ".csv"), tr("Export to Files (*.csv)"), "csv");
}

void CDatabaseDialog::WhileBusy(const std::function<void(const HistoryTable::KeepGoing&)>& work)
{
    const QPointer<QWidget> focus = focusWidget();
    m_isGivenUp = false;
    m_sinceEvents.start();
    m_controls->setEnabled(false);
    setCursor(Qt::BusyCursor);

    work([this] { return LetEventsThrough(); });

    unsetCursor();
    m_controls->setEnabled(true);
    if (focus)
        focus->setFocus();
}

bool CDatabaseDialog::LetEventsThrough()
{
    if (m_sinceEvents.hasExpired(kLongestPauseMs)) {
        QCoreApplication::processEvents();
        m_sinceEvents.restart();
    }
    return !m_isGivenUp;
}

}  // namespace vexo
