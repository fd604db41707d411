#include "core/elements/curves/curve.h"
#include "core/elements/gauges/single_bar.h"
#include "core/elements/reports/report.h"
#include "tests/core/elements/instrument_fixtures.h"

namespace vexo {
namespace {

/// Loads the element's own record, with its last `size` bytes replaced by `tail`.
void LoadWithTail(CDiagramEntity& element, int size, const QByteArray& tail)
{
    LoadRecord(element, StoreRecord(element).chopped(size) + tail);
}

TEST(InstrumentStorage, NewElementsEndInTheirDocumentedFields)
{
    const QByteArray pens = FlagBytes("AA 55 55") + Hex("FF000000 00FF0000 0000FF00");
    const QByteArray curve = pens + Hex("00000000 00000000 00 00 00 01000000 00000000");
    const struct {
        int graphId;
        QByteArray tail;
    } cases[] = {
        {1007, FlagBytes("55 55") + Hex("C0000000 00C00000 0000C000 00000000 C8000000") +
                   "\003111\003222\003333" + Hex("FFFFFF00 02000000 00000000")},
        {1008, curve + FlagBytes()},
        {1009, curve},
        {1025, FlagBytes("AA 55 55") + Hex("01000000 03000000") + "\5Volts\3[V]" +
                   Hex("FF000000 06000000 00000000")},
        {1026, FlagBytes("AA 55 55 55") + Hex("01000000 02000000 9A99993E 01000000")},
        {1030, FlagBytes() + Hex("02000000")},
        {1038, pens + Hex("00000000 C8000000 00 00 00 08000000 05000000 01 01000000 00000000")},
        {1039, FlagBytes()},
        {1042, FlagBytes("55 55") + Hex("00000000 00000000 00000000 02000000")},
        {1048, FlagBytes() + "\5Index\10Variable\4Time\4Data" + QByteArray(6, 0) +
                   Hex("00000000 03000000 00 00 00000000 01000000 FFFFFFFF 00 00 00") + QByteArray(20, 0) +
                   Hex("0000 0000 0100 0100") + QByteArray(8 + 2 * 16, 0)},
        {525, "U" + QByteArray(99, 0)},
        {526, "U" + QByteArray(99, 0)},
    };
    for (const auto& c : cases) {
        const QByteArray bytes = StoreRecord(*CEntityControlFactory::CreateFromGraphID(c.graphId));
        EXPECT_EQ(bytes.right(c.tail.size() + 100), QByteArray(100, 0) + c.tail) << c.graphId;
    }
}

TEST(InstrumentStorage, AReportStoresItsColumnsAsObjects)
{
    CColPro column;
    column.caption = "T";
    column.variable = "v";
    CDrawReport report;
    report.SetReportType(kMonthReport);
    report.SetReportCol({column, column});

    const QByteArray fields = FlagBytes() + "\1T\1v\4####";
    const QByteArray tail = FlagBytes() + QByteArray(12, 0) +
                            Hex("01000000 01000000 02000000 0200 FFFF 0000 0700") + "CColPro" + fields +
                            Hex("0180") + fields;
    EXPECT_EQ(StoreRecord(report).right(tail.size()), tail);

    CDrawReport loaded;
    LoadRecord(loaded, StoreRecord(report), ElementClasses());
    EXPECT_EQ(loaded.GetVariableCount(), 2);
    EXPECT_EQ(loaded.GetVariable(1), "v");
}

TEST(InstrumentStorage, OlderRecordsGetWhatTheyLack)
{
    CDrawCurve curve;
    LoadWithTail(curve, 131, FlagBytes() + QByteArray(12, 0) + Hex("FBFFFFFF 32000000 00 00 00"));
    EXPECT_EQ(curve.GetRangeLow(), -5);
    EXPECT_EQ(curve.GetRangeHigh(), 50);
    EXPECT_TRUE(curve.GetShowFlag());

    CDrawSingleBar bar;
    LoadWithTail(bar, 116, FlagBytes("AA 55 55") + Hex("00000000 05000000"));
    EXPECT_FALSE(bar.IsShowNumber());
    EXPECT_EQ(bar.GetDirect(), CDrawSingleBar::kLeftUpwards);
}

}  // namespace
}  // namespace vexo
