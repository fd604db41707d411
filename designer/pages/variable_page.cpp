#include "designer/pages/general_pages.h"

#include "core/elements/switches/button.h"
#include "core/elements/switches/picture_switches.h"
#include "core/model/project.h"
#include "core/platform/paths.h"

#include <QDir>
#include <QRadioButton>

namespace vexo {
namespace {

using Entity = CDiagramEntity;

/// Shows the kind of the alarm, which follows that of the variable and cannot be chosen.
class AlarmKindField : public ElementField
{
public:
    explicit AlarmKindField(ElementDraft& draft)
        : ElementField(draft)
    {
        AddControl(m_digital);
        AddControl(m_analog);
    }

    void Refresh() override
    {
        const bool isDigital = Draft().IsAlarmDigital();
        (isDigital ? m_digital : m_analog)->setChecked(true);
        m_digital->setEnabled(isDigital);
        m_analog->setEnabled(!isDigital);
    }

private:
    QRadioButton* m_digital = new QRadioButton("Digital");
    QRadioButton* m_analog = new QRadioButton("Analog");
};

/// A momentary switch has no action page: it writes the variable that it shows.
void AimActionsAtVariable(Entity& element, const CProjectObj& project)
{
    if (auto* button = dynamic_cast<CDrawInstantSwitch*>(&element)) {
        const QString name = element.IsUseVariableValue() ? element.GetVariable() : QString();
        button->InitAction(name, project.GetVariantInternalName(name));
    }
}

void DescribeVariable(PageBuilder<Entity>& page)
{
    const CProjectObj& project = page.Project();
    const auto getVariable = [](const Entity& element) { return element.GetVariable(); };
    const auto setVariable = [&project](Entity& element, const QString& name) {
        element.SetVariable(name);
        if (project.IsVariableExist(name))
            element.SetAlarmDigital(project.IsVariableExist_Digital(name));
        AimActionsAtVariable(element, project);
    };
    const auto setUseValue = [&project](Entity& element, bool use) {
        element.SetUseVariableValue(use);
        AimActionsAtVariable(element, project);
    };

    // Only a name that the user gave is questioned; a project may be drawn before its variables are defined.
    const QString before = page.Element().GetVariable();
    page.Variable("Variable", getVariable, setVariable).Confirm([&project, before](const Entity& element) {
        const QString name = element.GetVariable();
        if (name.isEmpty() || name == before || project.IsVariableExist(name) ||
            CProjectObj::IsVexoVariable(name))
            return QString();
        return QObject::tr("The project has no variable %1. Keep this name?").arg(name);
    });
    page.Check("as value", &Entity::IsUseVariableValue, setUseValue);
    if (auto button = page.For<CDrawButton>()) {
        button->Check("Click down when value=1", &CDrawButton::GetClickDownWithValue,
                      &CDrawButton::SetClickDownWithValue);
        button->EnabledIf(&Entity::IsUseVariableValue);
    }
}

bool MayAlarm(const Entity& element)
{
    return element.IsUseVariableValue() && element.IsUseAlarm();
}

bool HasAlarm(const Entity& element)
{
    return MayAlarm(element) && element.IsAlarmEnable();
}

void DescribeAlarm(PageBuilder<Entity>& page)
{
    const auto hasDigital = [](const Entity& e) { return HasAlarm(e) && e.IsAlarmDigital(); };
    const auto hasAnalog = [](const Entity& e) { return HasAlarm(e) && !e.IsAlarmDigital(); };
    const auto setUpper = [](Entity& e, float limit) { e.SetAlarmRange(e.GetAlarmLow(), limit); };
    const auto setLower = [](Entity& e, float limit) { e.SetAlarmRange(limit, e.GetAlarmHigh()); };
    const QStringList sounds = QDir(ProgramPath("Sound")).entryList(QDir::Files);

    page.Group("Alarm");
    page.Check("Alarm", &Entity::IsAlarmEnable, &Entity::SetAlarmEnable).EnabledIf(MayAlarm);
    page.AddWide("alarm kind", new AlarmKindField(page.Draft())).EnabledIf(HasAlarm);
    page.Integer("when variable =", 0, 255, &Entity::GetAlarmDigitalValue, &Entity::SetAlarmDigitalValue)
        .EnabledIf(hasDigital);
    page.Number("Upper", &Entity::GetAlarmHigh, setUpper).EnabledIf(hasAnalog);
    page.Number("Lower", &Entity::GetAlarmLow, setLower).EnabledIf(hasAnalog);
    page.TextChoice("Alarm sound", sounds, &Entity::GetAlarmSoundFile, &Entity::SetAlarmSoundFile)
        .EnabledIf(HasAlarm);
    page.Lines("Tagging", &Entity::GetAlarmCaption, &Entity::SetAlarmCaption).EnabledIf(HasAlarm);
}

}  // namespace

void CPropertyEntityTitle::Describe(PageBuilder<CDiagramEntity>& page)
{
    DescribeVariable(page);
    DescribeAlarm(page);
}

}  // namespace vexo
