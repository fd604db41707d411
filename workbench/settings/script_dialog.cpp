#include "workbench/settings/script_dialog.h"

#include "core/platform/numbers.h"
#include "workbench/settings/formula_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace vexo {
namespace {

constexpr int kShortestPeriod = 100;
constexpr int kDefaultPeriod = 1000;
constexpr int kLongestPeriod = 100'000;

bool IsLatinLetter(QChar character)
{
    return character.unicode() < 0x80 && character.isLetter();
}

}  // namespace

CScriptSetDlg::CScriptSetDlg(const CProjectObj& project, QWidget* parent)
    : FormDialog("script settings", tr("Script settings"), parent)
    , m_name(MakeWidget<QLineEdit>("name", tr("Only the letters A to Z")))
    , m_inUse(MakeWidget<QCheckBox>("in use", tr("Only a script in use runs"), tr("Dive into &use")))
    , m_periodic(MakeWidget<QRadioButton>("periodic", tr("Run at fixed intervals"), tr("Run &periodicity")))
    , m_conditional(
          MakeWidget<QRadioButton>("conditional", tr("Run when a formula holds"), tr("Run &in condition")))
    , m_period(MakeWidget<QLineEdit>("period", tr("From 100 to 100000"), QString::number(kDefaultPeriod)))
    , m_condition(MakeWidget<QLineEdit>("condition", tr("A formula, such as Level>80")))
{
    QAbstractButton* edit = MakeBrowseButton("edit condition", tr("Open the formula editor"));
    QWidget* periodRow = MakeFieldRow({m_period, MakeWidget<QLabel>("unit", {}, tr("ms"))});
    QWidget* conditionRow = MakeFieldRow({m_condition, edit});
    m_condition->setMinimumWidth(220);

    Rows()
        .AddRow(tr("&Name:"), m_name)
        .AddRow(nullptr, m_inUse)
        .AddRow(m_periodic, periodRow)
        .AddRow(m_conditional, conditionRow);

    m_inUse->setChecked(true);
    m_periodic->setChecked(true);
    conditionRow->setEnabled(false);
    connect(m_periodic, &QRadioButton::toggled, periodRow, &QWidget::setEnabled);
    connect(m_conditional, &QRadioButton::toggled, conditionRow, &QWidget::setEnabled);
    connect(edit, &QAbstractButton::clicked, this, [this, &project] {
        if (const std::optional<QString> formula = EditFormula(project, m_condition->text(), this))
            m_condition->setText(*formula);
    });
}

void CScriptSetDlg::SetScript(const QString& name, const SCRIPTCONDITION& condition)
{
    m_name->setText(name);
    m_name->setEnabled(name.isEmpty());
    m_inUse->setChecked(condition.enabled);
    (condition.onCondition ? m_conditional : m_periodic)->setChecked(true);
    m_period->setText(QString::number(condition.period > 0 ? condition.period : kDefaultPeriod));
    m_condition->setText(condition.condition);
}

QString CScriptSetDlg::GetName() const
{
    return m_name->text();
}

SCRIPTCONDITION CScriptSetDlg::GetCondition() const
{
    return {.enabled = m_inUse->isChecked(),
            .periodic = m_periodic->isChecked(),
            .onCondition = m_conditional->isChecked(),
            .period = std::clamp(ParseInt(m_period->text()), kShortestPeriod, kLongestPeriod),
            .condition = m_condition->text()};
}

// A field that is switched off is not checked, since the user could not correct it.
bool CScriptSetDlg::Commit()
{
    if (m_period->isEnabled() && !ReadInteger(m_period, kShortestPeriod, kLongestPeriod))
        return false;
    return !m_name->isEnabled() || CheckName();
}

bool CScriptSetDlg::CheckName()
{
    const QString name = GetName();
    if (name.isEmpty())
        return Refuse(tr("\n\tThe script name can not be empty\t"), m_name);
    if (!std::all_of(name.begin(), name.end(), IsLatinLetter))
        return Refuse(tr("\n\tThe script name must consist of letters\t"), m_name);
    return true;
}

}  // namespace vexo
