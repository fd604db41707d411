#pragma once

#include <QString>

#include <vector>

class QBoxLayout;
class QFormLayout;
class QLabel;
class QWidget;

namespace vexo {

/// Lays out a form as columns of groups, each a list of rows of a label and a field. The fields of the
/// titled groups of one column start at one edge, so that a column reads as one list.
class FormLayout
{
public:
    /// The columns go into `columns`, which should run from left to right.
    explicit FormLayout(QBoxLayout& columns);

    FormLayout& AddColumn();
    /// A group without a title has no frame. A titled one is named by its title: "database group".
    FormLayout& AddGroup(const QString& title);
    /// A text that wraps, across the row.
    FormLayout& AddNote(const QString& text, const QString& name = {});
    /// Into the last group. Without a label the field has the whole row. A label text takes a mnemonic for
    /// the field.
    FormLayout& AddRow(const QString& label, QWidget* field);
    /// With a control of its own as the label, such as the button that chooses between rows. Without one
    /// the field stays in the column of the fields.
    FormLayout& AddRow(QWidget* label, QWidget* field);

    /// The label of a field that a row holds, or null.
    static QWidget* LabelOf(const QWidget* field);

private:
    QFormLayout& Group();
    void Place(QWidget* field);
    void AlignLabels();

    QBoxLayout& m_columns;
    QBoxLayout* m_column = nullptr;
    QFormLayout* m_group = nullptr;
    /// The labels of the titled groups of the last column.
    std::vector<QWidget*> m_labels;
};

}  // namespace vexo
