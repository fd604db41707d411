#include "workbench/settings/input_dialogs.h"

#include <QLineEdit>

namespace vexo {

CDataInputDlg::CDataInputDlg(const QString& variable, const QString& currentValue, QWidget* parent)
    : FormDialog("value input", tr("Input frame"), parent, QDialogButtonBox::Ok)
    , m_value(MakeWidget<QLineEdit>("value", tr("A number, with a point before its decimals"), currentValue))
{
    auto* name = MakeWidget<QLineEdit>("variable", {}, variable);
    name->setEnabled(false);

    Rows().AddRow(tr("Variable:"), name).AddRow(tr("&Set value:"), m_value);
    m_value->selectAll();
}

QString CDataInputDlg::GetValue() const
{
    return m_value->text().trimmed();
}

bool CDataInputDlg::Commit()
{
    return ReadNumber(m_value).has_value();
}

CGridSizeDialog::CGridSizeDialog(QSize gridSize, QWidget* parent)
    : FormDialog("grid size", tr("Grid size"), parent)
    , m_width(MakeWidget<QLineEdit>("width", tr("In pixels"), QString::number(gridSize.width())))
    , m_height(MakeWidget<QLineEdit>("height", tr("In pixels"), QString::number(gridSize.height())))
{
    Rows().AddRow(tr("&Width:"), m_width).AddRow(tr("&Height:"), m_height);
}

QSize CGridSizeDialog::GetGridSize() const
{
    return {m_width->text().toInt(), m_height->text().toInt()};
}

bool CGridSizeDialog::Commit()
{
    constexpr int kFinest = 2;
    constexpr int kCoarsest = 65'535;
    return ReadInteger(m_width, kFinest, kCoarsest) && ReadInteger(m_height, kFinest, kCoarsest);
}

CDrawLibNameInputDlg::CDrawLibNameInputDlg(QWidget* parent)
    : FormDialog("draw library name", tr("Input Drawlib name"), parent)
    , m_name(MakeWidget<QLineEdit>("name", tr("Also the name of the library's file")))
{
    Rows().AddRow(tr("Drawlib &name:"), m_name);
}

QString CDrawLibNameInputDlg::GetName() const
{
    return m_name->text();
}

bool CDrawLibNameInputDlg::Commit()
{
    return !GetName().isEmpty() || Refuse(tr("The drawlib name can not be empty!"), m_name);
}

}  // namespace vexo
