#include "core/device/area.h"
#include "core/device/bitmap_file.h"
#include "core/device/block_param.h"
#include "core/device/byte_text.h"
#include "core/device/controller_model.h"
#include "core/device/model_list.h"
#include "tests/support/test_support.h"

#include <numeric>

namespace vexo {
namespace {

TEST(BlockParam, EveryOfferedParameterHasAKind)
{
    for (int index = 0; index < kBlockTypeCount; ++index) {
        const int type = BlockParam_GetType(index);
        EXPECT_EQ(BlockParam_GetIndex(type), index);
        for (int parameter = 0; parameter < BlockParam_GetParamCount(type); ++parameter)
            EXPECT_NE(BlockParam_GetKind(type, parameter), BlockParamKind::None) << type << "," << parameter;
    }
    EXPECT_EQ(BlockParam_GetType(kBlockTypeCount), -1);
    EXPECT_EQ(BlockParam_GetParamCount(31), 0);
}

/// Whether "TYPE:FIRST-LAST ..." or "TYPE:ONLY ..." names the parameter.
bool Lists(const QString& runs, int type, int parameter)
{
    for (const QString& run : runs.split(' ')) {
        const QStringList typeAndRange = run.split(':');
        const QStringList range = typeAndRange[1].split('-');
        if (typeAndRange[0].toInt() == type && parameter >= range.first().toInt() &&
            parameter <= range.last().toInt())
            return true;
    }
    return false;
}

TEST(BlockParam, EachKindAcceptsExactlyItsParameters)
{
    const struct {
        bool (*accepts)(int type, int parameter);
        const char* runs;
    } cases[] = {
        {BlockParam_FromBlockParamType_Counter,
         "28:0-2 30:0-1 48:0-1 49:0-1 50:0-1 51:0-1 55:0-1 53:0-3 57:0-3 54:0-4 38:0 90:0"},
        {BlockParam_FromBlockParamType_EdgeTrigger, "21:2 34:0"},
        {BlockParam_FromBlockParamType_Gain, "55:2"},
        {BlockParam_FromBlockParamType_OnDelay,
         "16:0 17:0 19:0 20:0 37:0 18:0-1 21:0-1 22:0-1 23:0-1 29:0-1 24:0-2 25:0-3 30:2 55:3"},
        {BlockParam_FromBlockParamType_PulseRelay, "10:0 32:0"},
        {BlockParam_FromBlockParamType_WeekTime, "26:0-5"},
        {BlockParam_FromBlockParamType_WeekDay, "26:6-8"},
        {BlockParam_FromBlockParamType_YearMonth, "27:0-1"},
        {BlockParam_FromBlockParamType_YearYear, "27:2"},
    };
    for (const auto& c : cases) {
        for (int type = -1; type <= 100; ++type) {
            for (int parameter = -1; parameter <= 10; ++parameter) {
                EXPECT_EQ(c.accepts(type, parameter), Lists(c.runs, type, parameter))
                    << c.runs << ": type " << type << ", parameter " << parameter;
            }
        }
    }
}

TEST(ItemNames, AreEncodedAndDecoded)
{
    const struct {
        DEVICEDATAITEM block;
        const char* name;
        int decodedStart;
    } cases[] = {
        {{"AI", 1, 9, 1}, "AI01A", 10},
        {{"M", 0, 5, 1}, "M5", 5},
        {{"REG", 0, 100, 1}, "REG100", 100},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EnCodeVariableName(c.block), c.name);
        DEVICEDATAITEM decoded;
        DeCodeVariableName(c.name, decoded);
        EXPECT_EQ(decoded, (DEVICEDATAITEM{c.block.area, c.block.module, c.decodedStart, 1})) << c.name;
    }
    EXPECT_EQ(EnCodeVariableName({"X"}), "");
}

TEST(ByteText, ReadsWhatItCan)
{
    EXPECT_EQ(ConvertStringToData(u" 7  1f zz 123"), Hex("07 1F 00 12"));
    uint8_t bytes[4];
    SetMaxMinData(bytes, -2);
    EXPECT_EQ(ConvertDataToString(QByteArrayView(bytes, 4)), "FF FF FF FE");
    EXPECT_EQ(ConvertDataToString(Hex("0A B0 01")), "0A B0 01");
    EXPECT_EQ(ConvertDataToString(Hex("09")), "09");
    EXPECT_EQ(ConvertDataToString({}), "");
    QByteArray everyByte(256, '\0');
    std::iota(everyByte.begin(), everyByte.end(), '\0');
    EXPECT_EQ(ConvertDataToString(everyByte), QString::fromLatin1(everyByte.toHex(' ').toUpper()));
    EXPECT_EQ(GetMaxMinData(bytes), -2);
}

TEST(ByteText, ParsesExactlyWhatItWrites)
{
    QByteArray everyByte(256, '\0');
    std::iota(everyByte.begin(), everyByte.end(), '\0');
    for (const QByteArray& bytes : {Hex("09"), Hex("0A B0 01"), everyByte}) {
        QByteArray parsed("left over");
        EXPECT_TRUE(ParseDataString(ConvertDataToString(bytes), parsed));
        EXPECT_EQ(parsed, bytes);
    }
    // Each of these reads as bytes by ConvertStringToData, but is not the text of any.
    for (const QString& text : QStringList{"", "0", "1", "0a", "0A FF ", " 0A", "0A  FF", "0AFF", "0A-FF",
                                           "GG", "0A F", "0Ａ", "0A\u0120FF", QString(4095, ' ')}) {
        QByteArray parsed;
        EXPECT_FALSE(ParseDataString(text, parsed)) << text;
    }
}

TEST(ControllerModel, IsKnownByItsName)
{
    EXPECT_EQ(GetCpuIoCountFromModel("JRX-26DC-DA-R"), (IoCount{16, 10}));
    EXPECT_EQ(GetCpuIoCountFromModel("Other"), std::nullopt);
    EXPECT_EQ(GetLcdTypeFromModel("jrx-rvmc-ar-a"), (LcdType{true, 30}));
    EXPECT_EQ(GetLcdTypeFromModel("JRX-22"), (LcdType{false, 10}));
    EXPECT_TRUE(IsUseAsDigitalInput("JRX-14AC-PT100-R", 5));
    EXPECT_FALSE(IsUseAsDigitalInput("JRX-14AC-PT100-R", 6));
}

TEST(ModelList, SkipsWhatHasNoName)
{
    const ScratchProgramFolder folder;
    folder.Write("model.ini",
                 "[Default]\nCount=3\n[Type_1]\nName=A\n[Type_2_Model]\nCount=1\nModel_1=b\n"
                 "[Type_3]\nName=C\n[Type_3_Model]\nCount=3\nModel_1=c1\nModel_3=c3\nModel_4=c4\n");
    const std::vector<ModelType> types = LoadModelList();
    ASSERT_EQ(types.size(), 2U);
    EXPECT_EQ(types[1].models, QStringList({"c1", "c3"}));
    EXPECT_TRUE(IsModelOfType(types, 1, "c3"));
    EXPECT_FALSE(IsModelOfType(types, 1, "C3"));
    EXPECT_FALSE(IsModelOfType(types, 2, "c3"));
}

TEST(BitmapFile, LoadsOnlyBitmaps)
{
    const QTemporaryDir folder;
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (const char* format : {"BMP", "PNG"})
        ASSERT_TRUE(picture.save(folder.filePath(format), format));
    EXPECT_EQ(LoadBMPImage(folder.filePath("BMP")).pixelColor(1, 0), QColor(Qt::red));
    EXPECT_TRUE(LoadBMPImage(folder.filePath("PNG")).isNull());
}

}  // namespace
}  // namespace vexo
