#pragma once

#include <span>

namespace vexo::designer {

class CMainFrame;

/// When a command is enabled.
enum class Need {
    Nothing,
    Stopped,
    Screen,   ///< the active view is one, running or not
    Library,  ///< one is chosen, and nothing runs

    // These need a project that does not run.
    Project,
    ViewerInTree,
    DeviceInTree,
    ScriptInTree,
    LibraryElement,

    // These concern the elements of the active screen. All but the first two need it not to run.
    Canvas,
    Elements,
    EditableScreen,
    Selection,
    OneSelected,
    SeveralSelected,
    CompositeSelected,
    Clipboard,
    UndoStep,
};

/// One entry of the menus and tool bars.
struct Command {
    const char* name;
    const char* text;
    const char* icon;
    const char* tip;
    const char* keys;  ///< separated by "; "
    Need need;
    void (*run)(CMainFrame&);
    bool (*isChecked)(CMainFrame&) = nullptr;  ///< null for a command that is no switch
};

/// All but those that the designer shares with the station.
std::span<const Command> AllCommands();

bool IsMet(Need need, CMainFrame& frame);
/// The keys of such a command work only while a view has the focus.
constexpr bool IsAboutElements(Need need)
{
    return need >= Need::Canvas;
}

}  // namespace vexo::designer
