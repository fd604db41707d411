#pragma once

#include "core/diagram/entity.h"
#include "designer/pages/page_table.h"

#include <span>
#include <vector>

namespace vexo {

/// The tabs of the palette, in their order.
enum class ToolGroup {
    Unnamed,  ///< what a row that forgot its tool gets; its test names the kind
    None,     ///< placed otherwise, by design, or never placed by hand
    Basic,
    Bitmap,
    Curve,
    Meter,
    Pipe,
    Rvm,
};

/// The palette's button for a kind.
struct ToolRow {
    ToolGroup group = ToolGroup::Unnamed;
    const char* text = nullptr;
    const char* icon = nullptr;       ///< in "resources/icons/", behind "tool-"
    const char* shortText = nullptr;  ///< for the button, where the text is too long for one
};
constexpr ToolRow kNoTool{ToolGroup::None};

constexpr bool kWithVariable = true;
constexpr bool kNoVariable = false;

/// What the designer shows of a kind, written with designated initializers.
struct KindLook {
    std::vector<PageRow> pages;  ///< its own tabs, between the title and the general ones
    bool wantsVariablePage = kWithVariable;
    ToolRow tool;
};

/// One row per kind of element: what the designer shows of it and where the palette places it.
struct DesignerKind {
    KindInfo info;
    KindLook look;
};

template <class Kind>
DesignerKind DesignerRow(KindLook look)
{
    return {Kind::kInfo, std::move(look)};
}

/// In the palette's order within each of its tabs.
std::span<const DesignerKind> DesignerKinds();

/// The row of the element's own class, or null for a class that has none.
const DesignerKind* FindDesignerKind(const CDiagramEntity& element);

}  // namespace vexo
