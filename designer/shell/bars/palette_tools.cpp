#include "designer/shell/bars/palette_tools.h"

#include "designer/pages/kind_rows.h"

namespace vexo::designer {
namespace {

struct GroupTitle {
    ToolGroup group;
    const char* title;
};

constexpr GroupTitle kTitles[] = {
    {ToolGroup::Basic, "Basic"}, {ToolGroup::Bitmap, "Bitmap"}, {ToolGroup::Curve, "Curve"},
    {ToolGroup::Meter, "Meter"}, {ToolGroup::Pipe, "Pipe"},     {ToolGroup::Rvm, "RVM"},
};

std::vector<PaletteGroup> GatherGroups()
{
    std::vector<PaletteGroup> groups;
    for (const GroupTitle& title : kTitles) {
        PaletteGroup& group = groups.emplace_back(PaletteGroup{title.title, {}});
        for (const DesignerKind& kind : DesignerKinds()) {
            const ToolRow& tool = kind.look.tool;
            if (tool.group == title.group)
                group.tools.push_back({tool.text, tool.icon, kind.info.graphId, tool.shortText});
        }
    }
    return groups;
}

}  // namespace

std::span<const PaletteGroup> GetPaletteGroups()
{
    static const std::vector<PaletteGroup> kGroups = GatherGroups();
    return kGroups;
}

}  // namespace vexo::designer
