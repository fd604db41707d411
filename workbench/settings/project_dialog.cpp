#include "workbench/settings/project_dialog.h"

#include "core/platform/numbers.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>

namespace vexo {

CProjectProperty::CProjectProperty(const CProjectObj& project, QWidget* parent)
    : FormDialog("project properties", tr("Property"), parent)
    , m_startView(MakeWidget<QComboBox>("start view", tr("The window that a station shows first")))
    , m_saveTime(MakeWidget<QLineEdit>("save time", tr("How often values go into the history")))
    , m_saveUnit(MakeWidget<QComboBox>("save unit", {}))
{
    m_startView->addItems(project.GetViewerNameArray());
    m_saveUnit->addItem(tr("Second"), static_cast<int>(PeriodUnit::Second));
    m_saveUnit->addItem(tr("Minute"), static_cast<int>(PeriodUnit::Minute));
    m_saveUnit->addItem(tr("Hour"), static_cast<int>(PeriodUnit::Hour));

    Rows().AddGroup(tr("Start")).AddRow(tr("&Start view"), m_startView);
    Rows()
        .AddGroup(tr("Database"))
        .AddRow(tr("&Database save time"), MakeFieldRow({m_saveTime, m_saveUnit}))
        .AddNote(tr("Note:\n    Because each port of the communication speed is different, the "
                    "database's save time is too short, it is possible to cause data duplication!"),
                 "note");
    Body().addStrut(400);
    SetProperty(project.GetProjectProperty());
}

void CProjectProperty::SetProperty(const PROJECTPROPERTY& property)
{
    m_property = property;
    m_startView->setCurrentIndex(m_startView->findText(property.defaultViewName, Qt::MatchFixedString));
    m_saveTime->setText(FormatDecimal(property.saveValue));
    m_saveUnit->setCurrentIndex(std::max(m_saveUnit->findData(static_cast<int>(property.saveUnit)), 0));
}

bool CProjectProperty::Commit()
{
    const std::optional<double> saveTime = ReadNumber(m_saveTime);
    if (!saveTime)
        return false;
    if (*saveTime < 0 || *saveTime > std::numeric_limits<float>::max())
        return Refuse(tr("The save time is out of range."), m_saveTime);

    m_property.saveValue = static_cast<float>(*saveTime);
    m_property.saveUnit = static_cast<PeriodUnit>(m_saveUnit->currentData().toInt());
    if (m_startView->currentIndex() >= 0)
        m_property.defaultViewName = m_startView->currentText();
    return true;
}

}  // namespace vexo
