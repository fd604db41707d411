#include "workbench/alarms/definitions_page.h"

#include "core/diagram/property_sheet.h"
#include "core/forms/list_buttons.h"
#include "core/model/project.h"
#include "core/platform/prompts.h"
#include "workbench/alarms/alarm_item_dialog.h"

#include <QLayout>

namespace vexo {
namespace {

AlarmEventList CloneDefinitions(const AlarmEventList& entries)
{
    AlarmEventList clones;
    for (const auto& entry : entries) {
        if (entry->GetType() == AlarmEventType::Condition)
            clones.push_back(entry->Clone());
    }
    return clones;
}

}  // namespace

CPropertyAlarmEvent_Alarm::CPropertyAlarmEvent_Alarm(CProjectObj& project, std::function<bool()> mayEdit)
    : AlarmSheetPage("definitions", {{tr("Condition"), 280}, {tr("Caption"), 250}})
    , m_project(project)
    , m_mayEdit(std::move(mayEdit))
    , m_definitions(CloneDefinitions(project.GetAlarmEventObjs()))
{
    auto* buttons = new ListButtons;
    layout()->addWidget(buttons);
    Grid().ResetRows(static_cast<int>(m_definitions.size()));

    connect(buttons, &ListButtons::AddClicked, this, &CPropertyAlarmEvent_Alarm::Add);
    connect(buttons, &ListButtons::EditClicked, this, &CPropertyAlarmEvent_Alarm::Edit);
    connect(buttons, &ListButtons::DeleteClicked, this, &CPropertyAlarmEvent_Alarm::Delete);
    connect(&Grid(), &TextGrid::doubleClicked, this, &CPropertyAlarmEvent_Alarm::Edit);
}

void CPropertyAlarmEvent_Alarm::OnOKSub(bool apply)
{
    const CDiagramPropertyDlg* sheet = GetSheet();
    if (apply && m_isEdited && !(sheet && sheet->IsRunning()))
        m_project.SetAlarmEventObjs(CloneDefinitions(m_definitions));
}

QString CPropertyAlarmEvent_Alarm::CellText(int row, int column) const
{
    const CAlarmEventObj& definition = *m_definitions[row];
    return column == 0 ? definition.FormatCondition() : definition.GetCaption().simplified();
}

void CPropertyAlarmEvent_Alarm::Add()
{
    auto definition = std::make_unique<CAlarmEventObj>();
    if (!MayEdit() || !CChangeAlarmItemDialog(*definition, m_project, this).DoModal())
        return;
    m_definitions.push_back(std::move(definition));
    m_isEdited = true;
    ShowNewRows(m_definitions.size());
    Grid().ChooseRow(Grid().GetRowCount() - 1);
}

void CPropertyAlarmEvent_Alarm::Edit()
{
    const int row = Grid().GetChosenRow();
    if (row < 0 || !MayEdit())
        return;
    CAlarmEventObj& definition = *m_definitions[row];
    const QByteArray before = StoreRecord(definition);
    if (!CChangeAlarmItemDialog(definition, m_project, this).DoModal() || StoreRecord(definition) == before)
        return;
    m_isEdited = true;
    Grid().RowChanged(row);
}

void CPropertyAlarmEvent_Alarm::Delete()
{
    const int row = Grid().GetChosenRow();
    if (row < 0) {
        ShowError(tr("Must select one record"), kRefusalCaption);
        return;
    }
    if (!MayEdit() || !Confirm(tr("Delete [%1],[%2] ?").arg(CellText(row, 0), CellText(row, 1))))
        return;
    m_definitions.erase(m_definitions.begin() + row);
    m_isEdited = true;
    Grid().ResetRows(static_cast<int>(m_definitions.size()));
}

}  // namespace vexo
