#include "core/platform/picture.h"

#include "core/platform/drawing.h"
#include "tests/support/test_image.h"
#include "tests/support/test_support.h"

#include <QBuffer>

namespace vexo {
namespace {

/// A red pixel left of a blue one.
QByteArray Encoded(const char* format)
{
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixelColor(0, 0, Qt::red);
    image.setPixelColor(1, 0, Qt::blue);
    QBuffer buffer;
    EXPECT_TRUE(image.save(&buffer, format)) << format;
    return buffer.data();
}

TEST(Picture, DecodesEachFormatAndRefusesItWhenCutShort)
{
    const QByteArray jpeg2000 =
        Hex("FF4FFF51002F00000000000200000001000000000000000000000002000000010000000000000000"
            "0003070101070101070101FF52000C00000001010004040001FF5C00044040FF6400250001437265"
            "61746564206279204F70656E4A5045472076657273696F6E20322E352E30FF90000A00000000001E"
            "0001FF93CFB40C09371FDF80100B1BDF80100427FFD9");
    for (const QByteArray& bytes : {Encoded("bmp"), Encoded("png"), Encoded("tiff"), jpeg2000}) {
        const PicturePtr picture = DecodePicture(bytes);
        ASSERT_TRUE(picture) << bytes.left(4).constData();
        EXPECT_EQ(picture->Image().pixelColor(0, 0), Qt::red);
        EXPECT_EQ(picture->Image().pixelColor(1, 0), Qt::blue);
        EXPECT_FALSE(DecodePicture(bytes.left(bytes.size() / 3)));
    }
    EXPECT_FALSE(DecodePicture(Encoded("bmp").chopped(4)));
}

TEST(Picture, AnAnimationRepeatsAtThePaceOfItsFrames)
{
    // One pixel: red for 50 ms, then blue for 200 ms.
    const PicturePtr gif =
        DecodePicture(Hex("474946383961 0100 0100 80 00 00 FF0000 0000FF"
                          "21F904 00 0500 00 00 2C 0000 0000 0100 0100 00 02 024401 00"
                          "21F904 00 1400 00 00 2C 0000 0000 0100 0100 00 02 024C01 00 3B"));
    ASSERT_TRUE(gif);
    const struct {
        int ms;
        Qt::GlobalColor color;
    } cases[] = {{49, Qt::red}, {50, Qt::blue}, {249, Qt::blue}, {250, Qt::red}};
    for (const auto& c : cases)
        EXPECT_EQ(gif->frames[gif->FrameAt(c.ms)].image.pixelColor(0, 0), c.color) << c.ms;
}

TEST(Picture, AFileIsSharedUntilItChanges)
{
    const ScratchProgramFolder folder;
    const QString path = folder.Write("pump.bmp", Encoded("bmp"));
    const PicturePtr first = LoadPicture(path);
    EXPECT_EQ(LoadPicture(path), first);

    const TestImage image({3, 2}, [&](Painter& painter) {
        EXPECT_TRUE(DisplayBMP(painter, {0, 0, 1, 1}, path, false));
        EXPECT_TRUE(DisplayBMP(painter, {0, 1, 2, 2}, path, false, kRed));
        folder.Write("pump.bmp", "BM damaged");
        EXPECT_FALSE(DisplayBMP(painter, {0, 0, 3, 2}, path, true));
    });
    EXPECT_EQ(image.Rows().join(' '), "r.. .b.");
}

}  // namespace
}  // namespace vexo
