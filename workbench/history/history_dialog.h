#pragma once

#include "core/forms/form_dialog.h"
#include "workbench/history/history_table.h"

#include <QElapsedTimer>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace vexo {

class HistoryRangePanel;
class TextGrid;

/// Searches the history of chosen variables and exports what it found. The event loop, and with it the scan
/// of a running plant, goes on during a long search or export; closing the dialog gives it up.
class CDatabaseDialog : public FormDialog
{
    Q_OBJECT

public:
    /// `source` is usually `HistorySource::Of(database)`.
    CDatabaseDialog(const CProjectObj& project, HistorySource source, QWidget* parent = nullptr);

    void SetVariables(const QStringList& names);
    void done(int result) override;

private:
    void BuildControls();
    void ChooseVariables();
    bool RequireVariables() const;
    void Search();
    void Export();
    QString AskForExportPath() const;

    /// Runs `work` with the controls switched off.
    void WhileBusy(const std::function<void(const HistoryTable::KeepGoing&)>& work);
    bool LetEventsThrough();

    const CProjectObj& m_project;
    HistorySource m_source;
    QStringList m_variables;
    HistoryTable m_table;
    QElapsedTimer m_sinceEvents;
    bool m_isGivenUp = false;

    QWidget* m_controls;
    QPlainTextEdit* m_names;
    HistoryRangePanel* m_range;
    QLineEdit* m_station;
    QLabel* m_found;
    TextGrid* m_grid;
};

}  // namespace vexo
