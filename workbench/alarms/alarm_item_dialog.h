#pragma once

#include "core/forms/form_dialog.h"
#include "core/model/alarm_event.h"

class QComboBox;
class QPlainTextEdit;

namespace vexo {

class CProjectObj;

/// Edits the conditions and the caption of one alarm definition, which changes only on OK, and only to
/// conditions that a run can judge.
class CChangeAlarmItemDialog : public FormDialog
{
    Q_OBJECT

public:
    CChangeAlarmItemDialog(CAlarmEventObj& definition, const CProjectObj& project, QWidget* parent = nullptr);

private:
    struct ConditionFields {
        QComboBox* word = nullptr;  ///< joins the condition to those above it; the first has none
        QLineEdit* variable = nullptr;
        QComboBox* comparison = nullptr;
        QLineEdit* value = nullptr;
    };

    void AddWord(int index);
    void AddCondition(int index);
    void ListComparisons(int index);
    void BrowseVariable(int index);
    /// Refuses, with the reason, a condition that a run could not judge as the user means it.
    bool CheckCondition(int index) const;
    /// Refuses a condition that no AND or OR joins to those above it.
    bool CheckWords() const;
    bool Commit() override;

    CAlarmEventObj& m_definition;
    const CProjectObj& m_project;
    std::array<ConditionFields, CAlarmEventObj::kEvaluatedConditions> m_conditions;
    QPlainTextEdit* m_caption;
};

}  // namespace vexo
