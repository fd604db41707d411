#include "workbench/settings/formula_dialog.h"

#include "workbench/selection/variable_dialog.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace vexo {
namespace {

constexpr int kKeypadRows = 4;
constexpr int kKeypadColumns = 7;
constexpr int kGapColumn = 4;
constexpr const char* kKeypad[kKeypadRows][kKeypadColumns] = {
    {"7", "8", "9", "/", nullptr, ">", ">="},
    {"4", "5", "6", "*", nullptr, "<", "<="},
    {"1", "2", "3", "-", nullptr, "==", "NOT"},
    {"0", ".", nullptr, "+", nullptr, "AND", "OR"},
};

QPushButton* MakeKey(const QString& name, const QString& text, const QString& toolTip = {})
{
    auto* key = MakeWidget<QPushButton>(name, toolTip, text);
    key->setAutoDefault(false);
    key->setMinimumSize(48, 32);
    return key;
}

}  // namespace

CLogicEditorDlg::CLogicEditorDlg(const CProjectObj& project, QWidget* parent)
    : FormDialog("formula editor", tr("Edit Formula"), parent, QDialogButtonBox::Ok)
    , m_project(project)
    , m_formula(MakeWidget<QLineEdit>("formula", tr("Type here, or append with the buttons")))
{
    Body().addWidget(m_formula);
    AddVariableButtons();
    AddKeypad();
    Body().addStretch();
    m_formula->setFocus();
}

void CLogicEditorDlg::SetFormula(const QString& formula)
{
    m_formula->setText(formula);
}

QString CLogicEditorDlg::GetFormula() const
{
    return m_formula->text();
}

void CLogicEditorDlg::AddVariableButtons()
{
    QPushButton* analog = MakeKey("analog", tr("&Analog"), tr("Append an analog variable"));
    QPushButton* digital = MakeKey("digital", tr("&Digital"), tr("Append a digital variable"));
    connect(analog, &QPushButton::clicked, this, [this] { AppendVariable(VariableKinds::Analog); });
    connect(digital, &QPushButton::clicked, this, [this] { AppendVariable(VariableKinds::Digital); });

    auto* row = new QHBoxLayout;
    Body().addLayout(row);
    row->addWidget(analog, 2);
    row->addWidget(digital, 2);
    row->addWidget(MakeTokenKey("("), 1);
    row->addWidget(MakeTokenKey(")"), 1);
}

void CLogicEditorDlg::AddKeypad()
{
    auto* keypad = new QGridLayout;
    Body().addLayout(keypad);
    keypad->setColumnMinimumWidth(kGapColumn, 8);
    for (int row = 0; row < kKeypadRows; ++row) {
        for (int column = 0; column < kKeypadColumns; ++column) {
            if (const char* token = kKeypad[row][column])
                keypad->addWidget(MakeTokenKey(token), row, column);
        }
    }
}

QPushButton* CLogicEditorDlg::MakeTokenKey(const QString& token)
{
    QPushButton* key = MakeKey("key " + token, token);
    connect(key, &QPushButton::clicked, this, [this, token] { Append(token); });
    return key;
}

void CLogicEditorDlg::Append(const QString& token)
{
    m_formula->end(false);
    m_formula->insert(token);
}

void CLogicEditorDlg::AppendVariable(VariableKinds kind)
{
    if (const std::optional<QString> name = ChooseVariable(m_project, {}, kind, this))
        Append(*name);
}

std::optional<QString> EditFormula(const CProjectObj& project, const QString& formula, QWidget* parent)
{
    CLogicEditorDlg dialog(project, parent);
    dialog.SetFormula(formula);
    if (!dialog.DoModal())
        return std::nullopt;
    return dialog.GetFormula();
}

}  // namespace vexo
