#include "designer/shell/commands.h"

#include "core/diagram/canvas/flowchart_editor.h"
#include "core/diagram/composite.h"
#include "designer/shell/bars/info_bar.h"
#include "designer/shell/bars/workspace_bar.h"
#include "designer/shell/library/library_bar.h"
#include "designer/shell/main_frame.h"
#include "designer/shell/screen/screen_editor.h"

namespace vexo::designer {
namespace {

using Canvas = CDiagramEditor;
using Editor = CvexoDraftorView_Win;
using Frame = CMainFrame;
using Tree = CWorkspaceBar;

/// Calls a member of whichever part of the window has it. The command's need makes sure that the part is
/// there.
template <auto Member>
void Call(Frame& frame)
{
    if constexpr (std::is_invocable_v<decltype(Member), Frame&>)
        (frame.*Member)();
    else if constexpr (std::is_invocable_v<decltype(Member), Tree&>)
        (frame.Workspace().*Member)();
    else if constexpr (std::is_invocable_v<decltype(Member), CLibraryBar&>)
        (frame.LibraryBar().*Member)();
    else if constexpr (std::is_invocable_v<decltype(Member), Editor&>)
        (frame.GetActiveEditor()->*Member)();
    else
        (frame.GetActiveEditor()->GetCanvas().*Member)();
}

template <auto Setting, auto On = true>
bool CanvasHas(Frame& frame)
{
    const Editor* editor = frame.GetActiveEditor();
    return editor && (editor->GetCanvas().*Setting)() == On;
}

template <auto Bar>
bool IsShown(Frame& frame)
{
    return !(frame.*Bar)().isHidden();
}

template <auto Bar>
void ToggleBar(Frame& frame)
{
    (frame.*Bar)().setVisible(!IsShown<Bar>(frame));
}

// clang-format off
constexpr Command kCommands[] = {
    {"new", "&New", "new", "Start a new project", "Ctrl+N", Need::Stopped, Call<&Frame::NewProject>},
    {"open", "&Open...", "open", "Open a project", "Ctrl+O", Need::Stopped, Call<&Frame::OpenProject>},
    {"close", "&Close", "close", "Save and close the project", "", Need::Project, Call<&Frame::CloseProject>},
    {"save", "&Save", "save", "Save the project", "Ctrl+S", Need::Project, Call<&Frame::SaveProject>},
    {"save as", "Save &As...", "", "Save the project under another name", "Ctrl+Shift+S",
     Need::Project, Call<&Frame::SaveProjectAs>},
    {"export", "&Export to metafile...", "export", "Save the screen as an EMF picture", "",
     Need::Screen, Call<&Editor::ExportMetafile>},
    {"print", "&Print...", "print", "Print the screen", "Ctrl+P", Need::Screen, Call<&Editor::PrintScreen>},
    {"print preview", "Print pre&view", "", "Show the screen as it is printed", "",
     Need::Screen, Call<&Editor::PreviewPrint>},

    {"variables", "&Variable", "variables", "Edit the table of variables", "",
     Need::Project, Call<&Frame::EditVariables>},
    {"users", "&User manage", "users", "Edit the users and their privileges", "",
     Need::Project, Call<&Frame::ManageUsers>},
    {"project properties", "Proper&ties...", "properties", "Set the start screen and the history period", "",
     Need::Project, Call<&Frame::EditProjectProperties>},
    {"compile", "&Compile...", "package", "Save the project and make a setup package for a station", "",
     Need::Project, Call<&Frame::CompileProject>},

    {"add viewer", "Add viewer", "screen", "Add a screen or a trend page", "",
     Need::Project, Call<&Tree::AddViewer>},
    {"edit viewer", "Edit viewer", "properties", "Change the name and the size", "",
     Need::ViewerInTree, Call<&Tree::EditViewer>},
    {"delete viewer", "Delete viewer", "delete", "Delete it with all that it shows", "",
     Need::ViewerInTree, Call<&Tree::DeleteViewer>},
    {"add device", "Add device", "device", "Add a controller", "", Need::Project, Call<&Tree::AddDevice>},
    {"edit device", "Edit device", "properties", "Change its link and the data that are read", "",
     Need::DeviceInTree, Call<&Tree::EditDevice>},
    {"delete device", "Delete device", "delete", "Delete it with its variables", "",
     Need::DeviceInTree, Call<&Tree::DeleteDevice>},
    {"add script", "Add script", "script", "Add a script", "", Need::Project, Call<&Tree::AddScript>},
    {"edit script", "Edit script", "script", "Open its text in the script editor", "",
     Need::ScriptInTree, Call<&Tree::EditScript>},
    {"delete script", "Delete script", "delete", "Delete the script", "",
     Need::ScriptInTree, Call<&Tree::DeleteScript>},
    {"script property", "Script property", "properties", "Set when the script runs", "",
     Need::ScriptInTree, Call<&Tree::EditScriptProperty>},

    {"undo", "&Undo", "undo", "Undo the last change of this screen", "Ctrl+Z; Alt+Backspace",
     Need::UndoStep, Call<&Canvas::Undo>},
    {"cut", "Cu&t", "cut", "Cut the selection", "Ctrl+X; Shift+Del", Need::Selection, Call<&Canvas::Cut>},
    {"copy", "&Copy", "copy", "Copy the selection", "Ctrl+C; Ctrl+Ins", Need::Selection, Call<&Canvas::Copy>},
    {"paste", "&Paste", "paste", "Paste what was copied", "Ctrl+V; Shift+Ins",
     Need::Clipboard, Call<&Canvas::Paste>},
    {"delete", "&Delete", "delete", "Delete the selection", "Del",
     Need::Selection, Call<&Canvas::DeleteAllSelected>},
    {"select all", "Select &All", "select-all", "Select every element", "Ctrl+A",
     Need::Elements, Call<&Canvas::SelectAll>},
    {"selection", "&Selection", "pointer", "Stop placing, and select elements", "Esc",
     Need::Canvas, Call<&Editor::doPointer>, CanvasHas<&Canvas::IsDrawing, false>},
    {"multiple drawing", "&Multiple drawing", "repeat", "Keep the tool after an element is placed", "",
     Need::EditableScreen, Call<&Editor::ToggleMultidraw>, CanvasHas<&Canvas::GetMultidraw>},
    {"polyline", "Draw poly&line", "polyline", "Draw a plain polyline point by point; a double click ends it", "",
     Need::EditableScreen, Call<&Editor::StartPolyline>},
    {"properties", "P&roperties...", "properties", "Edit the properties of the element", "Ctrl+Return",
     Need::OneSelected, Call<&Editor::EditProperties>},

    {"align left", "Align &left", "align-left", "Align the left edges", "",
     Need::SeveralSelected, Call<&Canvas::LeftAlignSelected>},
    {"align right", "Align &right", "align-right", "Align the right edges", "",
     Need::SeveralSelected, Call<&Canvas::RightAlignSelected>},
    {"align top", "Align &top", "align-top", "Align the top edges", "",
     Need::SeveralSelected, Call<&Canvas::TopAlignSelected>},
    {"align bottom", "Align &bottom", "align-bottom", "Align the bottom edges", "",
     Need::SeveralSelected, Call<&Canvas::BottomAlignSelected>},
    {"same size", "&Same size", "same-size", "Give all the size of the topmost", "",
     Need::SeveralSelected, Call<&Canvas::MakeSameSizeSelected>},
    {"up", "&Up", "order-up", "Bring the element one step forward", "", Need::OneSelected, Call<&Canvas::Up>},
    {"down", "&Down", "order-down", "Send the element one step back", "",
     Need::OneSelected, Call<&Canvas::Down>},
    {"to front", "To &front", "order-front", "Bring the element in front of all others", "Ctrl+PgUp",
     Need::OneSelected, Call<&Canvas::Front>},
    {"to bottom", "To b&ottom", "order-bottom", "Send the element behind all others", "Ctrl+PgDown",
     Need::OneSelected, Call<&Canvas::Bottom>},
    {"combine", "&Combine", "combine", "Combine the selection into one composite", "Ctrl+G",
     Need::SeveralSelected, Call<&Editor::doCombine>},
    {"dispart", "Dis&part", "dispart", "Take the composite apart", "Ctrl+Shift+G",
     Need::CompositeSelected, Call<&Editor::doDiscombine>},

    {"zoom in", "Zoom &in", "zoom-in", "Zoom in", "PgUp", Need::EditableScreen, Call<&Editor::ZoomIn>},
    {"zoom out", "Zoom &out", "zoom-out", "Zoom out", "PgDown", Need::EditableScreen, Call<&Editor::ZoomOut>},
    {"show grid", "Show &grid", "grid", "Show the grid", "",
     Need::EditableScreen, Call<&Editor::ToggleGrid>, CanvasHas<&Canvas::IsGridVisible>},
    {"snap to grid", "&Snap to grid", "snap-grid", "Snap to the grid", "",
     Need::EditableScreen, Call<&Editor::ToggleSnapToGrid>, CanvasHas<&Canvas::GetSnapToGrid>},
    {"show margin", "Show &margin", "margin", "Show the margin", "",
     Need::EditableScreen, Call<&Editor::ToggleMargin>, CanvasHas<&Canvas::IsMarginVisible>},
    {"snap to margin", "S&nap to margin", "snap-margin", "Keep elements inside the margin", "",
     Need::EditableScreen, Call<&Editor::ToggleSnapToMargin>,
     CanvasHas<&Canvas::GetRestraints, Restraints::Margins>},
    {"grid size", "Grid si&ze...", "", "Set the spacing of the grid", "",
     Need::EditableScreen, Call<&Editor::EditGridSize>},
    {"grid colour", "Grid &colour...", "", "Choose the colour of the grid", "",
     Need::EditableScreen, Call<&Editor::EditGridColor>},
    {"background colour", "&Background colour...", "", "Choose the colour of the screen", "",
     Need::EditableScreen, Call<&Editor::EditBackgroundColor>},

    {"workspace", "&Workspace", "", "Show the project tree", "",
     Need::Nothing, ToggleBar<&Frame::Workspace>, IsShown<&Frame::Workspace>},
    {"info window", "In&fo Window", "log", "Show the log of actions and events", "",
     Need::Nothing, ToggleBar<&Frame::InfoBar>, IsShown<&Frame::InfoBar>},
    {"library window", "&Library Window", "library", "Show the draw libraries", "",
     Need::Stopped, ToggleBar<&Frame::LibraryBar>, IsShown<&Frame::LibraryBar>},

    {"add drawlib", "&Add drawlib", "library-add", "Add a draw library", "",
     Need::Project, Call<&CLibraryBar::AskForNewLibrary>},
    {"delete drawlib", "&Delete drawlib", "library-delete", "Delete the library with all its elements", "",
     Need::Library, Call<&CLibraryBar::AskToDeleteLibrary>},
    {"add lib element", "Add lib &element", "element-add", "Put the selected composite into the library", "",
     Need::OneSelected, Call<&Frame::AddLibraryElement>},
    {"delete lib element", "Delete &lib element", "delete", "Delete the selected element of the library", "",
     Need::LibraryElement, Call<&CLibraryBar::DeleteSelectedElement>},
};
// clang-format on

bool IsMetByCanvas(Need need, const Canvas& canvas)
{
    const int selected = canvas.IsEditable() ? canvas.GetSelectCount() : 0;
    switch (need) {
    case Need::Elements:
        return canvas.GetObjectCount() > 0;
    case Need::EditableScreen:
        return canvas.IsEditable();
    case Need::Selection:
        return selected > 0;
    case Need::OneSelected:
        return selected == 1;
    case Need::SeveralSelected:
        return selected > 1;
    case Need::CompositeSelected:
        return selected == 1 && dynamic_cast<CDiagramComposite*>(canvas.GetSelectedObject());
    case Need::Clipboard:
        return canvas.CanPaste();
    case Need::UndoStep:
        return canvas.CanUndo();
    default:
        return true;
    }
}

}  // namespace

std::span<const Command> AllCommands()
{
    return kCommands;
}

bool IsMet(Need need, CMainFrame& frame)
{
    const bool isEditable = frame.GetProject() && !frame.IsRuning();
    switch (need) {
    case Need::Nothing:
        return true;
    case Need::Stopped:
        return !frame.IsRuning();
    case Need::Project:
        return isEditable;
    case Need::ViewerInTree:
        return isEditable && frame.Workspace().GetChosenKind() == TreeItemKind::Viewer;
    case Need::DeviceInTree:
        return isEditable && frame.Workspace().GetChosenKind() == TreeItemKind::Device;
    case Need::ScriptInTree:
        return isEditable && frame.Workspace().GetChosenKind() == TreeItemKind::Script;
    case Need::Library:
        return !frame.IsRuning() && !frame.LibraryBar().GetLibraryName().isEmpty();
    case Need::LibraryElement:
        return isEditable && frame.LibraryBar().GetSelectedElement();
    default:
        return frame.GetActiveEditor() && IsMetByCanvas(need, frame.GetActiveEditor()->GetCanvas());
    }
}

}  // namespace vexo::designer
