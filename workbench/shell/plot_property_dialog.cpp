#include "workbench/shell/plot_property_dialog.h"

#include "workbench/selection/variable_dialog.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <cfloat>
#include <charconv>

namespace vexo {
namespace {

/// The shortest text that reads back as the same number, so that OK changes no limit that was left alone.
QString ExactText(float value)
{
    char text[32];
    const char* end = std::to_chars(std::begin(text), std::end(text), value).ptr;
    return QString::fromLatin1(text, end - text);
}

}  // namespace

CPlotPropertyDialog::CPlotPropertyDialog(const CProjectObj& project, PLOTPARAMS params, QWidget* parent)
    : FormDialog("plot property", tr("plot property"), parent)
    , m_params(std::move(params))
    , m_variable(MakeWidget<QLineEdit>("variable", tr("The variable to plot"), m_params.variable))
{
    QAbstractButton* browse = MakeBrowseButton("choose variable", tr("Choose from the project's variables"));
    connect(browse, &QAbstractButton::clicked, this, [this, &project] {
        if (const auto name = ChooseVariable(project, m_variable->text(), VariableKinds::Both, this))
            m_variable->setText(*name);
    });

    Rows().AddRow(tr("&Variable:"), MakeFieldRow({m_variable, browse}));
    AddLimit(tr("Ma&ximum:"), MakeWidget<QLineEdit>("maximum", tr("The top of the curve's range")),
             &PLOTPARAMS::maximum);
    AddLimit(tr("Mi&nimum:"), MakeWidget<QLineEdit>("minimum", tr("The bottom of the curve's range")),
             &PLOTPARAMS::minimum);
    AddLimit(tr("&High alarm:"), MakeWidget<QLineEdit>("high alarm", tr("The upper alarm limit")),
             &PLOTPARAMS::highAlarm);
    AddLimit(tr("&Low alarm:"), MakeWidget<QLineEdit>("low alarm", tr("The lower alarm limit")),
             &PLOTPARAMS::lowAlarm);
}

void CPlotPropertyDialog::AddLimit(const QString& label, QLineEdit* field, float PLOTPARAMS::*value)
{
    field->setText(ExactText(m_params.*value));
    Rows().AddRow(label, field);
    m_limits.push_back({value, field});
}

bool CPlotPropertyDialog::Commit()
{
    PLOTPARAMS entered = m_params;
    entered.variable = m_variable->text();
    for (const Limit& limit : m_limits) {
        const std::optional<double> number = ReadNumber(limit.field);
        if (!number)
            return false;
        entered.*limit.value = static_cast<float>(std::clamp<double>(*number, -FLT_MAX, FLT_MAX));
    }
    m_params = entered;
    return true;
}

}  // namespace vexo
