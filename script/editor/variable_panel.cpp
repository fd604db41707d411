#include "script/editor/variable_panel.h"

#include "core/model/variable_set.h"
#include "core/platform/paths.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace vexo {

namespace {

QStringList NamesOf(const VariableList& variables)
{
    QStringList names;
    for (const auto& variable : variables) {
        if (!variable->GetName().isEmpty())
            names << variable->GetName();
    }
    return names;
}

}  // namespace

VariableNames VariableNames::Read()
{
    const std::optional<VariableSet> table = ReadVariableTable(ProgramPath(kVariableTableName));
    if (!table)
        return {};
    return {NamesOf(table->Digital()), NamesOf(table->Analog())};
}

VariablePanel::VariablePanel(const VariableNames& names, QWidget* parent)
    : QWidget(parent)
    , m_list(new QTreeWidget)
{
    auto* filter = new QLineEdit;
    filter->setObjectName("variableFilter");
    filter->setPlaceholderText(tr("Filter variables"));
    filter->setClearButtonEnabled(true);

    m_list->setObjectName("variableList");
    m_list->setToolTip(tr("Double-click a variable to insert its name"));
    m_list->setHeaderLabels({tr("Variable"), tr("Kind")});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_list->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    AddRows(names.digital, tr("Digital"));
    AddRows(names.analog, tr("Analog"));

    auto* insert = new QPushButton(tr("&Insert"));
    insert->setObjectName("insertVariable");
    insert->setToolTip(tr("Insert the chosen name at the cursor"));
    insert->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(filter);
    layout->addWidget(m_list);
    layout->addWidget(insert);

    connect(filter, &QLineEdit::textChanged, this, &VariablePanel::Filter);
    connect(filter, &QLineEdit::returnPressed, this, &VariablePanel::ChooseCurrent);
    connect(m_list, &QTreeWidget::itemActivated, this, &VariablePanel::ChooseCurrent);
    connect(m_list, &QTreeWidget::currentItemChanged, insert,
            [insert](const QTreeWidgetItem* current) { insert->setEnabled(current != nullptr); });
    connect(insert, &QPushButton::clicked, this, &VariablePanel::ChooseCurrent);
}

void VariablePanel::AddRows(const QStringList& names, const QString& kind)
{
    for (const QString& name : names)
        m_list->addTopLevelItem(new QTreeWidgetItem({name, kind}));
}

void VariablePanel::Filter(const QString& text)
{
    QTreeWidgetItem* firstMatch = nullptr;
    for (int row = 0; row < m_list->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = m_list->topLevelItem(row);
        item->setHidden(!item->text(0).contains(text, Qt::CaseInsensitive));
        if (!firstMatch && !item->isHidden())
            firstMatch = item;
    }
    m_list->setCurrentItem(firstMatch);
}

void VariablePanel::ChooseCurrent()
{
    if (const QTreeWidgetItem* item = m_list->currentItem())
        emit NameChosen(item->text(0));
}

}  // namespace vexo
