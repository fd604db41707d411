#pragma once

#include "core/forms/field.h"
#include "core/forms/form_layout.h"

#include <functional>

namespace vexo {

/// Fields in groups and columns: it keeps them up to date and enabled as their conditions say, and checks
/// them before they are taken. The owner calls `Refresh` whenever the settings change.
class Form : public FormLayout
{
public:
    using Condition = std::function<bool()>;
    using Check = std::function<QString()>;

    using FormLayout::FormLayout;

    /// Takes the field into the last group. Without a label it has the whole row.
    void AddField(const QString& name, const QString& label, Field* field);
    /// These concern the field that was added last.
    void AddUnit(const QString& text);
    void AddCondition(Condition isEnabled);
    void AddCheck(Check complaint);
    /// OK asks the question, when there is one, and goes on only with Yes.
    void AddQuestion(Check question);

    /// Shows the settings in every field but `editing`, whose text the user is in the middle of.
    void Refresh(const void* editing = nullptr);
    /// Refuses the first complaint and gives its field the focus; then asks the questions.
    bool Validate();

private:
    struct Row {
        Field* field;
        QWidget* label;
        std::vector<Condition> conditions;
        std::vector<Check> checks;
        std::vector<Check> questions;
    };

    static QString ComplaintOf(const Row& row);
    static bool IsConfirmed(const Row& row);

    std::vector<Row> m_rows;
};

}  // namespace vexo
