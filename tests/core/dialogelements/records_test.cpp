#include "core/diagram/element_kinds.h"
#include "core/dialogelements/block_param_element.h"
#include "core/dialogelements/grid.h"
#include "core/dialogelements/level_rod.h"
#include "core/dialogelements/meters.h"
#include "core/dialogelements/pipe_shapes.h"
#include "core/dialogelements/trend_curve.h"
#include "tests/support/test_image.h"
#include "tests/support/test_support.h"

namespace vexo {
namespace {

const QByteArray kZeros(100, '\0');
const QByteArray kAnnounced = 'U' + QByteArray(99, '\0');
const QByteArray kLabelAndFill = kZeros + QByteArray(100, '\xAA');

QByteArray BaseRecord(CDiagramEntity& element)
{
    Archive archive;
    dynamic_cast<CFlowchartEntity&>(element).CFlowchartEntity::Serialize(archive);
    return archive.Bytes();
}

QByteArray OwnRecord(CDiagramEntity& element)
{
    return StoreRecord(element).mid(BaseRecord(element).size());
}

void LoadOwnRecord(CDiagramEntity& element, const QByteArray& bytes)
{
    Archive archive(BaseRecord(element) + bytes, ElementClasses());
    element.Serialize(archive);
    EXPECT_EQ(archive.Remaining(), 0);
}

TEST(DialogRecords, NewElementsStoreTheirDefaults)
{
    const QByteArray band = Hex("28282800 FFFFFF00 28282800");
    const QByteArray meter = Hex("01000000 03000000 05") + "Volts" + Hex("03") + "[V]" +
                             Hex("FF000000 FFFFFF00 D4D0C800 80808000 FFFFFF00 00000000");
    const struct {
        std::vector<int> ids;
        QByteArray bytes;
    } cases[] = {
        {{501, 502, 503, 505, 509, 510, 512, 517, 518, 519}, kZeros},
        {{500}, kZeros + Hex("00000000 00000000 09") + "plc_1.bmp" + Hex("00000000 FFFFFF00 01000000")},
        {{504},
         kZeros + Hex("FFFFFF00 00000000 1E000000 78000000 00000000 0000000000001040 00000000 00000000"
                      "06000000 FA000000 00000000 01000000 01000000 01000000")},
        {{506}, kZeros + band + Hex("00000000")},
        {{507}, kAnnounced + Hex("10000000 10000000") + band + Hex("00808000")},
        {{508}, Hex("0000") + kZeros + Hex("02000000 03000000 00000000 00000000")},
        {{511}, kAnnounced + meter + Hex("00000000")},
        {{513}, kAnnounced + Hex("10000000 10000000") + band + Hex("00000000 00808000")},
        {{514}, kZeros + band + Hex("00000000 00000000 CDCCCC3E CDCC4C3E")},
        {{515}, kZeros + band + Hex("00000000 03000000 0000003F")},
        {{516}, kAnnounced + Hex("02000000 FFFFFF00 28282800 00808000 00000000")},
        {{520}, kZeros + meter + Hex("01000000")},
        {{521}, kLabelAndFill + Hex("00000000 01000000")},
        {{522}, kZeros + Hex("07") + "dog.gif"},
        {{523}, kLabelAndFill + Hex("01000000")},
        {{524},
         kAnnounced + Hex("00 FFFFFFFF 00000000 FFFFFFFF 00 00000000 00000000 01000000") +
             QByteArray(56, '\0') + Hex("01000000")},
    };
    for (const auto& c : cases) {
        for (const int id : c.ids)
            EXPECT_EQ(OwnRecord(*CEntityControlFactory::CreateFromGraphID(id)), c.bytes) << id;
    }
}

TEST(DialogRecords, OlderRecordsEndBeforeTheAnnouncedFields)
{
    const struct {
        int id;
        int laterBytes;
    } cases[] = {{507, 24}, {511, 4}, {513, 4}, {516, 20}, {524, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const auto element = CEntityControlFactory::CreateFromGraphID(c.id);
        const QByteArray newer = OwnRecord(*element);
        LoadOwnRecord(*element, '\0' + newer.mid(1).chopped(c.laterBytes));
        EXPECT_EQ(OwnRecord(*element), newer);
    }
}

TEST(DialogRecords, TextYieldsTheFirstKindOfAType)
{
    for (int id = 500; id <= 523; ++id) {
        const auto element = CEntityControlFactory::CreateFromGraphID(id);
        element->SetRect(10, 20, 110, 40);
        const auto copy = CEntityControlFactory::CreateFromString(element->GetString());
        ASSERT_TRUE(copy) << id;
        EXPECT_EQ(copy->GetGraphID(), id == 519 ? 518 : (id == 520 ? 511 : id));
        EXPECT_EQ(copy->GetString(), element->GetString());
    }
    EXPECT_EQ(CDiagramMeter4().GetString(), "3dmeter:0.000000,0.000000,0.000000,0.000000,3DMeter,3dmeter,0;");
    EXPECT_FALSE(CEntityControlFactory::CreateFromString(CDiagramBlockParam().GetString()));
}

TEST(DialogRecords, ExportsOneLineOfHtml)
{
    const QString place = "position:absolute;left:8;top:18;width:100;height:20;'";
    const QString start = "class='controls' style='" + place;
    const struct {
        std::vector<int> ids;
        QString line;
    } cases[] = {
        {{500, 501, 504, 506, 507, 508, 513, 514, 515, 516, 518, 519, 522, 524},
         "\t<input " + start +
             " type=button onclick='JavaScript:buttonHandler(this)' name='n %3' value='A&nbsp;B'></input>"},
        {{502},
         "\t<div " + start +
             "><input type=checkbox onfocus='blur()' "
             "onclick='JavaScript:checkboxHandler(this)' name='n %3' >A&nbsp;B</input></div>"},
        {{512},
         "\t<div " + start +
             "><input onfocus='blur()' onclick='JavaScript:radiobuttonHandler(this)' "
             "type=radio name='n %3'>A&nbsp;B</input></div>"},
        {{503}, "\t<select " + start + " onchange='JavaScript:comboboxHandler(this)' name='n %3'></select>"},
        {{510},
         "\t<select size=2 " + start + " onchange='JavaScript:listboxHandler(this)' name='n %3'></select>"},
        {{505}, "\t<input " + start + " type=text name='n %3'></input>"},
        {{509},
         "\t<div class='controls' style='border-width:2;border-style:groove;" + place +
             "><div class='controls' style='position:absolute;left:6;top:-6;background-color:#c0c0c0;'>"
             "A&nbsp;B</div></div>"},
        {{511, 517, 520}, "\t<div " + start + ">A&nbsp;B</div>"},
        {{521, 523}, ""},
    };
    for (const auto& c : cases) {
        for (const int id : c.ids) {
            const auto element = CEntityControlFactory::CreateFromGraphID(id);
            element->SetRect(10, 20, 110, 40);
            element->SetName("n %3");
            element->SetTitle("A B");
            EXPECT_EQ(element->Export(), c.line) << id;
        }
    }
}

TEST(BlockParam, ActsOnlyWithACompleteAddress)
{
    CDiagramBlockParam element;
    EXPECT_FALSE(element.IsDeviceInUse(""));
    for (const BlockAddress& address :
         {BlockAddress{-1, 16, 0}, BlockAddress{3, 0, 0}, BlockAddress{3, 16, -1}}) {
        element.SetBlockTypeNo(address.block, address.type, address.parameter, "ab");
        EXPECT_FALSE(element.GetAction(ActionSlot::Press, {}));
    }
    element.SetBlockTypeNo(0, 16, 1, "ab");
    EXPECT_TRUE(element.GetAction(ActionSlot::Press, {}));
    EXPECT_TRUE(element.IsDeviceInUse("AB"));
    EXPECT_EQ(OwnRecord(element).mid(101, 15), Hex("00000000 10000000 01000000 02 61 62"));
}

TEST(BlockParam, LoadsItsFlagsAsTruthValues)
{
    CDiagramBlockParam element;
    BLOCKPARAM_DATA& values = element.GetBlockParamDataStruct();
    values.weekDay.days[0] = 5;
    values.weekTime = {7, 8, 9};
    LoadOwnRecord(element, OwnRecord(element));
    EXPECT_EQ(values.weekDay.days[0], 1);
    EXPECT_EQ(values.weekTime, (BLOCKPARAM_DATA_WEEKTIME{7, 8, 1}));
}

TEST(Grid, KeepsCountsColourAndCellsThroughLoadingAndCopying)
{
    const QByteArray cell =
        Hex("FFFF 0000 0B00") + "CMyGridCell" + kZeros + Hex("04000000 01 78 01000000 02000000 03000000");
    const QByteArray row =
        Hex("FFFF 0000 0A00") + "CMyGridRow" + Hex("0100") + cell + kZeros + Hex("03000000");
    const QByteArray record = Hex("0100") + row + kZeros + Hex("04000000 05000000 FF000000 09000000");
    CDiagramGrid loaded;
    LoadOwnRecord(loaded, record);

    CDiagramGrid copy;
    copy.Copy(loaded);
    EXPECT_TRUE(loaded.SetItemText(3, 4, "changed"));
    EXPECT_EQ(loaded.GetItemText(3, 4), "changed");
    EXPECT_EQ(OwnRecord(copy), record);

    EXPECT_FALSE(copy.SetItemText(0, 2, "no such cell"));
    EXPECT_FALSE(copy.SetCell(4, 0, {}));
    EXPECT_TRUE(copy.SetCell(0, 2, {}));
    EXPECT_TRUE(copy.SetItemText(0, 2, "now there is"));
}

TEST(TrendCurve, LoadedAndCopiedSettingsReachThePlot)
{
    CDiagramCurve loaded;
    EXPECT_EQ(loaded.GetPlot().GetCapacity(), 481);
    LoadOwnRecord(loaded, OwnRecord(loaded).replace(100, 16, Hex("00FF0000 00000000 0A000000 14000000")));

    const auto copy = CloneOf(loaded);
    for (CDiagramCurve* curve : {&loaded, copy.get()}) {
        EXPECT_EQ(curve->GetPlot().GetCapacity(), 81);
        EXPECT_EQ(curve->GetCurveName(1), "Current");
        const TestImage image({300, 200}, [&](Painter& painter) { curve->Draw(painter, {0, 0, 300, 200}); });
        EXPECT_EQ(image.At(3, 3), kGreen);
    }
}

}  // namespace
}  // namespace vexo
