#include "core/forms/form_layout.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>

namespace vexo {

FormLayout::FormLayout(QBoxLayout& columns)
    : m_columns(columns)
{}

FormLayout& FormLayout::AddColumn()
{
    m_column = new QVBoxLayout;
    m_column->addStretch();
    m_columns.addLayout(m_column, 1);
    m_group = nullptr;
    m_labels.clear();
    return *this;
}

FormLayout& FormLayout::AddGroup(const QString& title)
{
    if (!m_column)
        AddColumn();
    QWidget* box = title.isEmpty() ? new QWidget : new QGroupBox(title);
    if (!title.isEmpty())
        box->setObjectName(title.toLower() + " group");
    m_group = new QFormLayout(box);
    m_group->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    if (title.isEmpty())
        m_group->setContentsMargins({});
    m_column->insertWidget(m_column->count() - 1, box);
    return *this;
}

QFormLayout& FormLayout::Group()
{
    if (!m_group)
        AddGroup({});
    return *m_group;
}

FormLayout& FormLayout::AddNote(const QString& text, const QString& name)
{
    auto* note = new QLabel(text);
    note->setObjectName(name);
    note->setWordWrap(true);
    Group().addRow(note);
    return *this;
}

FormLayout& FormLayout::AddRow(const QString& label, QWidget* field)
{
    if (label.isEmpty())
        Group().addRow(field);
    else
        Group().addRow(label, field);
    Place(field);
    return *this;
}

FormLayout& FormLayout::AddRow(QWidget* label, QWidget* field)
{
    Group().addRow(label, field);
    Place(field);
    return *this;
}

QWidget* FormLayout::LabelOf(const QWidget* field)
{
    auto* group =
        field->parentWidget() ? qobject_cast<QFormLayout*>(field->parentWidget()->layout()) : nullptr;
    return group ? group->labelForField(const_cast<QWidget*>(field)) : nullptr;
}

void FormLayout::Place(QWidget* field)
{
    QWidget* group = m_group->parentWidget();
    if (field->sizePolicy().verticalPolicy() == QSizePolicy::Expanding)
        m_column->setStretchFactor(group, 1);
    if (QWidget* label = LabelOf(field); label && qobject_cast<QGroupBox*>(group)) {
        m_labels.push_back(label);
        AlignLabels();
    }
}

void FormLayout::AlignLabels()
{
    int width = 0;
    for (const QWidget* label : m_labels)
        width = std::max(width, label->sizeHint().width());
    for (QWidget* label : m_labels)
        label->setMinimumWidth(width);
}

}  // namespace vexo
