// Adding, editing and deleting what the project tree shows.

#include "core/engine/win_app.h"
#include "core/model/project.h"
#include "core/platform/files.h"
#include "core/platform/paths.h"
#include "core/platform/programs.h"
#include "core/platform/prompts.h"
#include "core/platform/text.h"
#include "designer/editors/device/device_sheet.h"
#include "designer/editors/variables/variable_dialog.h"
#include "designer/shell/bars/workspace_bar.h"
#include "designer/shell/waiting.h"
#include "workbench/settings/script_dialog.h"
#include "workbench/settings/view_dialog.h"
#include "workbench/shell/workbench_frame.h"

#include <QFile>

namespace vexo::designer {
namespace {

constexpr int kFirstDeviceId = 3000;
constexpr int kIdsOfAKind = 256;
constexpr auto kScriptEditor = "Quillotane";

/// The lowest that no object has. Nothing, after telling the user, when all are taken.
template <class Objects>
std::optional<int> FindFreeId(const Objects& objects, int first)
{
    for (int id = first; id < first + kIdsOfAKind; ++id) {
        if (std::ranges::none_of(objects, [id](const auto& object) { return object->GetID() == id; }))
            return id;
    }
    ShowError(QObject::tr("A project holds at most %1 of these.").arg(kIdsOfAKind), kRefusalCaption);
    return std::nullopt;
}

bool ConfirmDeletion(const QString& question)
{
    return Ask(question, {}, Buttons::OkCancel) == Answer::Ok;
}

bool WriteScriptFile(const QString& path, const QStringList& lines)
{
    const QString text = lines.isEmpty() ? QString() : lines.join('\n') + '\n';
    QString error;
    if (SaveFile(path, EncodeText(ToStoredLineEnds(text)), &error))
        return true;
    ShowError(QObject::tr("The script cannot be written to %1: %2.").arg(path, error), kRefusalCaption);
    return false;
}

std::optional<QStringList> ReadScriptFile(const QString& path)
{
    const std::optional<QString> text = ReadTextFile(path);
    if (!text)
        return std::nullopt;
    QStringList lines = ToEditorLineEnds(*text).split('\n');
    if (lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

}  // namespace

QString CWorkspaceBar::DeviceDeletionQuestion(const CVexoDeviceV2Obj& device) const
{
    QStringList variables;
    Project().GetVariables().ForEach([&](const CVariableObj& variable) {
        if (!variable.IsGlobal() && EqualsNoCase(variable.GetDeviceID(), device.GetOnlyOneID()))
            variables << variable.GetName();
    });
    const QString goes = variables.isEmpty() ? tr("The device has no variables.")
                         : variables.size() == 1
                             ? tr("Its variable %1 is deleted with it.").arg(variables[0])
                             : tr("Its %1 variables are deleted with it.").arg(variables.size());
    return WithUsers(Project(), variables, goes, tr("Delete Device [%1] ?").arg(GetChosenText()),
                     device.GetOnlyOneID());
}

void CWorkspaceBar::AddViewer()
{
    const std::optional<int> id = FindFreeId(Project().GetViewerObjs(), kFirstViewerId);
    CViewDialog dialog(&m_frame);
    if (!id || !dialog.DoModal())
        return;
    CViewerObj* viewer = Project().AddViewer(dialog.GetViewSize());
    viewer->SetID(*id);
    viewer->SetViewerParams(dialog.GetCaption(), dialog.GetKind());
    ShowAdded(TreeItemKind::ViewerGroup);
}

void CWorkspaceBar::EditViewer()
{
    const CViewerObj& viewer = *Project().GetViewObjByID(GetChosenId());
    CViewDialog dialog(&m_frame);
    dialog.SetEditMode(true);
    dialog.SetCaption(viewer.GetName());
    dialog.SetViewSize(viewer.GetSize());
    dialog.SetKind(viewer.GetKind());
    if (!dialog.DoModal())
        return;
    m_frame.SetViewName(viewer.GetID(), GetChosenText(), dialog.GetCaption(), dialog.GetViewSize());
    RebuildTree();
}

void CWorkspaceBar::DeleteViewer()
{
    if (!ConfirmDeletion(tr("Delete window [%1] ?").arg(GetChosenText())))
        return;
    m_frame.CloseViewsOfViewer(Project().GetViewObjByID(GetChosenId()));
    Project().RemoveView(GetChosenId());
    RebuildTree();
}

void CWorkspaceBar::AddDevice()
{
    const std::optional<int> id = FindFreeId(Project().GetDeviceObjs(), kFirstDeviceId);
    auto device = std::make_unique<CVexoDeviceV2Obj>();
    if (!id || !CPropertyDevice(*device, Project(), m_frame.App().GetProtocolNames(), &m_frame).DoModal())
        return;
    device->SetID(*id);
    if (Project().AddDevice(std::move(device)))
        ShowAdded(TreeItemKind::DeviceGroup);
}

void CWorkspaceBar::EditDevice()
{
    CVexoDeviceV2Obj& device = *Project().GetDeviceObjByID(GetChosenId());
    if (!CPropertyDevice(device, Project(), m_frame.App().GetProtocolNames(), &m_frame).DoModal())
        return;
    m_frame.RefreshDeviceView();
    RebuildTree();
}

void CWorkspaceBar::DeleteDevice()
{
    if (!ConfirmDeletion(DeviceDeletionQuestion(*Project().GetDeviceObjByID(GetChosenId()))))
        return;
    m_frame.CloseDeviceView();
    Project().RemoveDevice(GetChosenId());
    RebuildTree();
}

void CWorkspaceBar::AddScript()
{
    CScriptSetDlg dialog(Project(), &m_frame);
    if (dialog.DoModal() && Project().AddScript(dialog.GetName(), dialog.GetCondition()))
        ShowAdded(TreeItemKind::ScriptGroup);
}

void CWorkspaceBar::EditScript()
{
    CScriptObj& script = *Project().GetScriptObjByName(GetChosenText());
    const std::optional<QString> path = Project().GetScriptPath(script.GetName());
    if (!path) {
        ShowError(tr("The script [%1] cannot be edited: its name is no file name.").arg(script.GetName()),
                  kRefusalCaption);
        return;
    }
    Project().StoreVariableTable();
    if (!WriteScriptFile(*path, script.GetScript()))
        return;
    {
        const Waiting waiting(m_frame, kScriptEditor);
        RunProgramToEnd(ProgramPath(kScriptEditor), {*path});
    }

    const std::optional<QStringList> lines = ReadScriptFile(*path);
    if (lines && *lines != script.GetScript()) {
        script.SetScript(*lines);
        Project().SetModified(true);
    }
    QFile::remove(*path);
    emit StateChanged();
}

void CWorkspaceBar::EditScriptProperty()
{
    CScriptObj& script = *Project().GetScriptObjByName(GetChosenText());
    CScriptSetDlg dialog(Project(), &m_frame);
    dialog.SetScript(script.GetName(), script.GetCondition());
    if (!dialog.DoModal())
        return;
    script.SetCondition(dialog.GetCondition());
    Project().SetModified(true);
}

void CWorkspaceBar::DeleteScript()
{
    if (!ConfirmDeletion(tr("Delete Script [%1] ?").arg(GetChosenText())))
        return;
    Project().DeleteScript(GetChosenText());
    RebuildTree();
}

}  // namespace vexo::designer
