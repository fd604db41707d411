#pragma once

#include <span>
#include <vector>

namespace vexo::designer {

/// A button that places one kind of element.
struct PaletteTool {
    const char* text;
    const char* icon;  ///< in "resources/icons/", behind "tool-"
    int graphId;
    const char* shortText = nullptr;  ///< for the button, where the text is too long for one
};

/// One tab of the palette.
struct PaletteGroup {
    const char* title;
    std::vector<PaletteTool> tools;
};

/// Gathered from the designer's rows of the kinds, in their order.
std::span<const PaletteGroup> GetPaletteGroups();

}  // namespace vexo::designer
