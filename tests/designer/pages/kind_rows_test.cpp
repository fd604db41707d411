#include "core/diagram/element_kinds.h"
#include "designer/pages/kind_rows.h"

#include <QFile>

#include <gtest/gtest.h>

namespace vexo {
namespace {

/// A placed kind lacks a piece when the designer has no row for it, when its row says nothing of the palette,
/// or when its tool names no caption or an icon that is not there. A row of the designer lacks one when the
/// registry cannot make its kind.
QStringList MissingPieces(std::span<const ElementKind> registry, std::span<const DesignerKind> rows)
{
    QStringList missing;
    const auto byClass = [](const auto& row) { return row.info.className; };
    for (const ElementKind& kind : registry) {
        const int id = kind.info.graphId;
        const auto count = std::ranges::count(rows, kind.info.className, byClass);
        if (id >= 100 && count == 0)  // below are the bases, which are never placed
            missing << QString("kind %1 has no designer row").arg(id);
        if (count > 1)
            missing << QString("kind %1 has %2 designer rows").arg(id).arg(count);
    }
    for (const DesignerKind& row : rows) {
        const int id = row.info.graphId;
        const ToolRow& tool = row.look.tool;
        if (std::ranges::find(registry, row.info.className, byClass) == registry.end())
            missing << QString("kind %1 is not registered").arg(id);
        if (tool.group == ToolGroup::Unnamed)
            missing << QString("kind %1 has no palette row").arg(id);
        else if (tool.group != ToolGroup::None && !(tool.text && *tool.text))
            missing << QString("kind %1 has no palette caption").arg(id);
        else if (tool.group != ToolGroup::None &&
                 !QFile::exists(QString(":/icons/tool-%1.svg").arg(tool.icon)))
            missing << QString("kind %1 has no icon tool-%2.svg").arg(id).arg(tool.icon);
    }
    return missing;
}

TEST(KindRows, EveryKindHasEachPiece)
{
    EXPECT_EQ(MissingPieces(AllElementKinds(), DesignerKinds()).join('\n').toStdString(), "");
}

/// Kinds that nothing makes, to carry the faults below.
struct Placed {
    static constexpr KindInfo kInfo{1100, "CDrawPlaced", "PLACED"};
};
struct Drawn {
    static constexpr KindInfo kInfo{1101, "CDrawDrawn", "DRAWN"};
};
struct Unknown {
    static constexpr KindInfo kInfo{1102, "CDrawUnknown", "UNKNOWN"};
};

TEST(KindRows, AMissingPieceIsNamedWithItsKind)
{
    const ElementKind registry[] = {
        {Placed::kInfo, nullptr, false},
        {Drawn::kInfo, nullptr, false},
        {KindInfo{1103, "CDrawForgotten", "FORGOTTEN"}, nullptr, false},
        {KindInfo{50, "CDrawBase", "BASE"}, nullptr, false},
    };
    const DesignerKind rows[] = {
        DesignerRow<Placed>({{}, kWithVariable, {}}),
        DesignerRow<Drawn>({{}, kWithVariable, {ToolGroup::Meter, "Drawn", "no-such-icon"}}),
        DesignerRow<Drawn>({{}, kWithVariable, kNoTool}),
        DesignerRow<Unknown>({{}, kWithVariable, {ToolGroup::Meter, "", "valve"}}),
    };
    EXPECT_EQ(MissingPieces(registry, rows).join('\n').toStdString(),
              "kind 1101 has 2 designer rows\n"
              "kind 1103 has no designer row\n"
              "kind 1100 has no palette row\n"
              "kind 1101 has no icon tool-no-such-icon.svg\n"
              "kind 1102 is not registered\n"
              "kind 1102 has no palette caption");
}

}  // namespace
}  // namespace vexo
