#include "workbench/selection/variable_dialog.h"

#include "core/forms/text_grid.h"
#include "core/model/project.h"
#include "core/platform/text.h"

#include <QBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace vexo {

CSelectVariantDlg::CSelectVariantDlg(const CProjectObj& project, VariableKinds allowed, QWidget* parent)
    : FormDialog("variable selection", tr("Variable select"), parent)
    , m_project(project)
    , m_digital(MakeWidget<QRadioButton>("digital", tr("List the on/off variables"), tr("&Digital")))
    , m_analog(MakeWidget<QRadioButton>("analog", tr("List the variables that hold a number"), tr("&Analog")))
    , m_grid(
          new TextGrid("variables", {{tr("Variable"), 250}}, [this](int row, int) { return m_listed[row]; }))
    , m_note(MakeWidget<QLabel>("note", {}))
{
    AllowResizing();
    auto* kinds = new QHBoxLayout;
    Body().addLayout(kinds);
    kinds->addWidget(m_digital);
    kinds->addWidget(m_analog);
    kinds->addStretch();
    Body().addWidget(m_grid, 1);
    Body().addWidget(m_note);

    m_digital->setEnabled(allowed != VariableKinds::Analog);
    m_analog->setEnabled(allowed != VariableKinds::Digital);
    m_grid->setShowGrid(false);
    m_grid->setFocus();
    SetMultiple(false);
    ShowKind(m_digital->isEnabled());

    connect(m_digital, &QRadioButton::clicked, this, [this] { ShowKind(true); });
    connect(m_analog, &QRadioButton::clicked, this, [this] { ShowKind(false); });
    connect(m_grid, &TextGrid::SelectionChanged, this, &CSelectVariantDlg::TakeChosenName);
    connect(m_grid, &TextGrid::doubleClicked, this, &QDialog::accept);
}

void CSelectVariantDlg::SetMultiple(bool multiple)
{
    m_grid->setSelectionMode(multiple ? TextGrid::ExtendedSelection : TextGrid::SingleSelection);
    m_note->setText(multiple ? tr("Note:\n    Press \"CTRL\", you can select multiple variables")
                             : tr("Note:\n    You can select ONE variable"));
}

void CSelectVariantDlg::ShowAnalogFirst()
{
    if (m_analog->isEnabled())
        ShowKind(false);
}

void CSelectVariantDlg::SetName(const QString& name)
{
    m_name = name;
    if (m_digital->isEnabled() && m_project.IsVariableExist_Digital(name))
        ShowKind(true);
    else if (m_analog->isEnabled() && m_project.IsVariableExist_Analog(name))
        ShowKind(false);
}

QStringList CSelectVariantDlg::GetNames() const
{
    QStringList names;
    for (const int row : m_grid->GetSelectedRows()) {
        if (!m_listed[row].isEmpty())
            names.append(m_listed[row]);
    }
    return names;
}

void CSelectVariantDlg::ShowKind(bool digital)
{
    (digital ? m_digital : m_analog)->setChecked(true);
    m_listed = digital ? m_project.GetVariantName_Digital() : m_project.GetVariantName_Analog();
    m_grid->ResetRows(static_cast<int>(m_listed.size()));

    const auto current = std::find_if(m_listed.cbegin(), m_listed.cend(),
                                      [this](const QString& name) { return EqualsNoCase(name, m_name); });
    if (current != m_listed.cend())
        m_grid->ChooseRow(static_cast<int>(current - m_listed.cbegin()));
}

void CSelectVariantDlg::TakeChosenName()
{
    if (const int row = m_grid->GetChosenRow(); row >= 0)
        m_name = m_listed[row];
}

std::optional<QString> ChooseVariable(const CProjectObj& project, const QString& current,
                                      VariableKinds allowed, QWidget* parent, bool analogFirst)
{
    CSelectVariantDlg dialog(project, allowed, parent);
    if (analogFirst)
        dialog.ShowAnalogFirst();
    dialog.SetName(current);
    if (!dialog.DoModal())
        return std::nullopt;
    return dialog.GetName();
}

}  // namespace vexo
