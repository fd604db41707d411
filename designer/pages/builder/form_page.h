#pragma once

#include "core/diagram/property_page.h"
#include "designer/pages/builder/field.h"

class QBoxLayout;
class QFormLayout;

namespace vexo {

/// A property page of fields over a draft: it lays them out, keeps them and the preview up to date, and
/// validates them. `PageBuilder` fills it.
class FormPage : public CDiagramPage
{
    Q_OBJECT

public:
    using Condition = std::function<bool(const CDiagramEntity&)>;
    using Check = std::function<QString(const CDiagramEntity&)>;

    explicit FormPage(ElementDraft& draft);

    ElementDraft& GetDraft() const { return m_draft; }

    void AddGroup(const QString& title);
    void AddColumn();
    /// Puts the preview into a column of its own, at the right.
    void AddPreview(ElementDraft::Change dress = {});
    void AddNote(const QString& text);
    /// Takes the field into the last group. Without a label it has the whole row.
    void AddField(const QString& name, const QString& label, Field* field);
    /// These concern the field that was added last.
    void AddUnit(const QString& text);
    void AddCondition(Condition isEnabled);
    void AddCheck(Check complaint);
    /// OK asks the question, when there is one, and goes on only with Yes.
    void AddQuestion(Check question);

    /// Shows the draft in every field but `editing`, whose text the user is in the middle of.
    void Refresh(const void* editing = nullptr);

    void SetEntity(CDiagramEntity* entity) override;
    bool Validate() override;

private:
    struct Row {
        Field* field;
        QWidget* label;
        std::vector<Condition> conditions;
        std::vector<Check> checks;
        std::vector<Check> questions;
    };

    void RePositionEntity() override;
    void AlignLabels();
    QString ComplaintOf(const Row& row) const;
    bool IsConfirmed(const Row& row) const;

    ElementDraft& m_draft;
    std::vector<Row> m_rows;
    ElementDraft::Change m_dressPreview;
    QBoxLayout* m_columns;
    QBoxLayout* m_column = nullptr;
    QFormLayout* m_group = nullptr;
};

}  // namespace vexo
