#pragma once

#include "core/forms/form_dialog.h"

class QTableView;

namespace vexo {

class CProjectObj;
class VariableModel;

/// The table in which all variables of a project are edited at once. It works on clones.
class CPropertyVariable : public FormDialog
{
    Q_OBJECT

public:
    explicit CPropertyVariable(const CProjectObj& project, QWidget* parent = nullptr);

    const VariableModel& GetModel() const { return *m_model; }

private:
    bool Commit() override;
    void SetUpGrid();
    void OnBatchAdd();
    void OnAdd();
    void OnDelete();
    void OnClear();
    void GoToName(int row);

    const CProjectObj& m_project;
    VariableModel* m_model;
    QTableView* m_grid;
};

/// The question whether variables are to go, after `lead` and what uses them; the question alone when both
/// are empty.
QString WithUsers(const CProjectObj& project, const QStringList& variables, QString lead,
                  const QString& question, const QString& deviceId = {});

/// Shows the table and gives the project what was confirmed. True when that changed its variables.
bool DefineVariables(CProjectObj& project, QWidget* parent = nullptr);

}  // namespace vexo
