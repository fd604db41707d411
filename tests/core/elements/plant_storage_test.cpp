#include "core/diagram/element_kinds.h"
#include "core/elements/shapes/lamps.h"
#include "core/elements/shapes/polygons.h"
#include "core/elements/shapes/sectors.h"
#include "core/elements/switches/picture_switches.h"
#include "tests/core/elements/plant_fixtures.h"

namespace vexo {
namespace {

constexpr qsizetype kBlockSize = 100;

/// A flag block that starts with `first`, and the fields behind it.
QByteArray Level(const char* first, const QByteArray& fields)
{
    return Hex(first).leftJustified(kBlockSize, '\xAA') + fields;
}

/// Gives the element the record that it stores, with its last level replaced by an older one.
void LoadOlder(CDiagramEntity& element, qsizetype presentFieldBytes, const QByteArray& level)
{
    LoadRecord(element, StoreRecord(element).chopped(kBlockSize + presentFieldBytes) + level);
}

TEST(PlantStorage, NewElementsEndWithTheirOwnLevel)
{
    const QByteArray start = "\x09start.bmp";
    const struct {
        int graphId;
        QByteArray level;
    } cases[] = {
        {1002, Level("", {})},
        {1004, Level("55", Hex("00000000"))},
        {1005, Level("55", Hex("02000000 01000000"))},
        {1006, Level("AA 55", Hex("01000000 01000000"))},
        {1011, Level("55 55 55", Hex("02000000 01000000 01000000 0000FF00 FF000000 0000FF00 FF000000"
                                     "00000000 FF000000 00 00000000 FF000000 00"
                                     "00000000 0000FF00 00 00000000 0000FF00 00"))},
        {1012, Level("55", Hex("00 02000000"))},
        {1013, Level("", Hex("05000000 03000000"))},
        {1014, Level("", start + Hex("00 00000000 00 01000000 00000000 00000000"))},
        {1015, Level("55 55", Hex("02000000 FF000000 00FF0000 00FF0000 FF000000"))},
        {1016, Level("55", Hex("00000000 0000F042"))},
        {1017, Level("", Hex("00000000"))},
        {1022, Level("", Hex("00000000"))},
        {1024, Level("", Hex("0000 0000")) + Level("", {})},
        {1029, Level("", Hex("00"))},
        {1033, Level("55", Hex("00000000 00 00"))},
        {1034, Level("55", Hex("01000000 01000000"))},
        {1035,
         Level("55 55", Hex("02000000 20802000 80FF8000 80808000 80808000 80808000 FF000000 00FF0000"))},
        {1036, Level("55", Hex("03000000"))},
        {1037, Level("55", Hex("00000000 01000000 00000000"))},
        {1040, Level("", Hex("00 00 00 00000000 00000000"))},
        {1041, Level("", Hex("CDCC4C3E"))},
        {1043, Level("", Hex("0000 0000")) + Level("", {}) + Level("", Hex("00 00 01000000 00 01000000"))},
        {1044, Level("", Hex("00000000"))},
        {1045, Level("55 55", Hex("00000000 00 00"))},
        {1046, Level("", start + QByteArray(100, '\0'))},
        {1047, Level("", Hex("00 00"))},
    };
    for (const auto& c : cases) {
        const auto element = CEntityControlFactory::CreateFromGraphID(c.graphId);
        ASSERT_TRUE(element) << c.graphId;
        EXPECT_EQ(StoreRecord(*element).right(c.level.size()), c.level) << c.graphId;
    }
}

TEST(PlantStorage, OlderRecordsLoad)
{
    CDrawArc arc;
    LoadOlder(arc, 8, Level("", Hex("1E000000 3C000000")));
    EXPECT_EQ(arc.GetStartAngle(), 30);
    EXPECT_EQ(arc.GetSweepAngle(), 60);
    EXPECT_TRUE(StoreRecord(arc).endsWith(Level("55", Hex("0000F041 00007042"))));

    CDraw3dCircle lamp;
    lamp.SetShowFrame(true);
    LoadOlder(lamp, 8, Level("", Hex("03000000")));
    EXPECT_EQ(lamp.GetFrameWidth(), 3);
    EXPECT_TRUE(lamp.GetShowInternal());
    EXPECT_FALSE(lamp.IsShowFrame());

    CDrawInstantSwitch momentary;
    LoadOlder(momentary, 6, Level("", Hex("02000000")));
    EXPECT_EQ(momentary.GetSwitchType(), SwitchType::Gear);
    EXPECT_FALSE(momentary.GetAction_Real(ActionSlot::Press).GetActionValueCanUpdate());
    EXPECT_FALSE(momentary.GetAction_Real(ActionSlot::Release).GetActionValueCanUpdate());
}

TEST(PlantStorage, PolygonRepeatsItsPointsAndRefusesTooMany)
{
    CDrawPoly polygon;
    AddPoints(polygon, {{1, 2}, {1, 2}, {2, 2}});
    EXPECT_TRUE(
        StoreRecord(polygon).endsWith(Level("", Hex("0200 0000 01000000 02000000 02000000 02000000"))));
    EXPECT_THROW(LoadOlder(polygon, 20, Level("", Hex("6500 0000") + QByteArray(808, '\0'))), ArchiveError);
}

}  // namespace
}  // namespace vexo
