#include "designer/pages/action_dialog.h"

#include "core/engine/task_file.h"
#include "core/model/project.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace vexo {
namespace {

struct ActionKind {
    ActionType type;
    const char* name;
    bool writesValue;
};

constexpr ActionKind kKinds[] = {
    {ActionType::SingleControl, "Single control", true},
    {ActionType::SetUp, "Set up", true},
    {ActionType::Regulation, "Regulation", true},
    {ActionType::ViewLink, "View link", false},
    {ActionType::ExitSystem, "Exit system", false},
    {ActionType::MultipleControl, "Multiple control", true},
    {ActionType::Task, "Task", false},
};

bool WritesValue(ActionType type)
{
    return std::ranges::any_of(kKinds,
                               [type](const ActionKind& k) { return k.type == type && k.writesValue; });
}

/// Nothing for a kind that has no target.
std::optional<QStringList> ListTargets(const CProjectObj& project, ActionType type)
{
    switch (type) {
    case ActionType::SingleControl:
        return project.GetVariantName_Digital();
    case ActionType::SetUp:
    case ActionType::Regulation:
        return project.GetVariantName_Analog();
    case ActionType::MultipleControl:
        return project.GetVariantName_Digital() + project.GetVariantName_Analog();
    case ActionType::ViewLink:
        return project.GetViewerNameArray();
    case ActionType::Task:
        return GetTaskNameArray();
    default:
        return std::nullopt;
    }
}

void EnableRow(QWidget* field, bool enabled)
{
    field->setEnabled(enabled);
    FormLayout::LabelOf(field)->setEnabled(enabled);
}

}  // namespace

CActionDlg::CActionDlg(const CProjectObj& project, const CAction& action, AllowedActions allowed,
                       QWidget* parent)
    : FormDialog("action", tr("Action define"), parent)
    , m_project(project)
    , m_action(action)
    , m_kinds(MakeWidget<QComboBox>("action type", tr("What the action does")))
    , m_targets(MakeWidget<QComboBox>("variable", tr("The variable, screen or task that it is aimed at")))
    , m_fixed(MakeWidget<QRadioButton>("fixed", tr("Write the value below"), tr("&Fixed")))
    , m_inverted(MakeWidget<QRadioButton>("inversion", tr("Write the opposite of the present state"),
                                          tr("&State inversion")))
    , m_value(MakeWidget<QLineEdit>("value", tr("The value to write"), action.GetActionValue()))
    , m_caption(MakeWidget<QLineEdit>("caption", tr("What the operator is told about the action"),
                                      action.GetCaption()))
{
    Rows()
        .AddRow(tr("&Action type"), m_kinds)
        .AddRow(tr("&Variable"), m_targets)
        .AddRow(nullptr, MakeFieldRow({m_fixed, m_inverted}))
        .AddRow(tr("&Handle value"), m_value)
        .AddRow(tr("Ca&ption"), m_caption);

    for (const ActionKind& kind : kKinds) {
        if (allowed == AllowedActions::All || !kind.writesValue)
            m_kinds->addItem(kind.name, static_cast<int>(kind.type));
    }
    m_kinds->setCurrentIndex(m_kinds->findData(static_cast<int>(action.GetActionType())));
    ShowKind();
    ConnectControls();
}

void CActionDlg::ConnectControls()
{
    connect(m_kinds, &QComboBox::activated, this, [this](int index) {
        m_action.SetActionType(static_cast<ActionType>(m_kinds->itemData(index).toInt()));
        ShowKind();
    });
    connect(m_targets, &QComboBox::textActivated, this, &CActionDlg::TakeTarget);
    for (QRadioButton* button : {m_fixed, m_inverted}) {
        connect(button, &QRadioButton::clicked, this, [this] {
            m_action.SetInvert(m_inverted->isChecked());
            ShowValueMode();
        });
    }
}

void CActionDlg::ShowKind()
{
    const ActionType type = m_action.GetActionType();
    const std::optional<QStringList> targets = ListTargets(m_project, type);
    m_targets->clear();
    m_targets->addItems(targets.value_or(QStringList()));
    m_targets->setCurrentIndex(m_targets->findText(m_action.GetActionVariant()));
    EnableRow(m_targets, targets.has_value());

    if (!targets)
        m_action.SetActionVariant_OldVersion({});
    if (WritesValue(type) && type != ActionType::SingleControl)
        m_action.SetInvert(false);
    ShowValueMode();
}

void CActionDlg::ShowValueMode()
{
    const ActionType type = m_action.GetActionType();
    (m_action.IsInvert() ? m_inverted : m_fixed)->setChecked(true);
    m_fixed->setEnabled(WritesValue(type));
    m_inverted->setEnabled(type == ActionType::SingleControl);
    EnableRow(m_value, WritesValue(type) && !m_action.IsInvert());
}

void CActionDlg::TakeTarget(const QString& name)
{
    const QString item = m_project.GetVariantInternalName(name);
    m_action.SetActionVariant(name);
    m_action.SetActionVariant_OldVersion(item.isEmpty() && !WritesValue(m_action.GetActionType()) ? name
                                                                                                  : item);
}

bool CActionDlg::Commit()
{
    m_action.SetActionValue(m_value->text());
    m_action.SetCaption(m_caption->text());
    return true;
}

}  // namespace vexo
