#include "core/controls/dib.h"
#include "core/controls/picture_view.h"
#include "core/platform/clock.h"
#include "core/platform/painter.h"
#include "tests/support/test_support.h"

#include <QBuffer>
#include <QPainter>

namespace vexo {
namespace {

/// One pixel: red for 25 hundredths of a second, then blue for 2 hundredths.
QByteArray TwoFrameGif()
{
    return Hex("47 49 46 38 39 61 01 00 01 00 80 00 00 FF 00 00 00 00 FF "
               "21 F9 04 00 19 00 00 00 2C 00 00 00 00 01 00 01 00 00 02 02 44 01 00 "
               "21 F9 04 00 02 00 00 00 2C 00 00 00 00 01 00 01 00 00 02 02 4C 01 00 3B");
}

QImage Paint(const std::function<void(Painter&)>& draw)
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    Painter painter(&image);
    draw(painter);
    return image.copy();
}

TEST(PicturePlayer, PlaysByTheClockAndHoldsWhileStopped)
{
    const ScratchProgramFolder folder;
    folder.Write("blink.gif", TwoFrameGif());
    ManualClock clock;
    PicturePlayer player;
    ASSERT_TRUE(player.Load("blink.gif"));
    const auto shownAfter = [&](int milliseconds) {
        clock.Advance(milliseconds);
        return Paint([&](Painter& painter) { player.DrawDC(painter, 3, 4); }).pixelColor(3, 4);
    };
    EXPECT_EQ(shownAfter(300), Qt::red);
    player.Draw();
    EXPECT_EQ(shownAfter(249), Qt::red);
    player.Draw();
    EXPECT_EQ(shownAfter(1), Qt::blue);
    player.Stop();
    EXPECT_EQ(shownAfter(150), Qt::blue);
    player.Draw();
    EXPECT_EQ(shownAfter(99), Qt::blue) << "a very short delay counts as 100 ms";
    EXPECT_EQ(shownAfter(1), Qt::red);

    folder.Write("damaged.gif", "GIF89a");
    EXPECT_FALSE(player.Load("damaged.gif"));
    EXPECT_FALSE(player.Draw());
    EXPECT_EQ(shownAfter(0), Qt::white);
}

TEST(PicturePlayer, TellsGifDataFromOtherPictures)
{
    PicturePlayer player;
    EXPECT_FALSE(player.IsGIF()) << "empty";
    ASSERT_TRUE(player.LoadFromData(TwoFrameGif()));
    EXPECT_TRUE(player.IsGIF());
    EXPECT_TRUE(player.IsAnimatedGIF());

    QByteArray still = TwoFrameGif();
    still.truncate(still.indexOf(Hex("21 F9 04 00 02")));
    still.append(';');
    ASSERT_TRUE(player.LoadFromData(still));
    EXPECT_TRUE(player.IsGIF()) << "one frame is still a GIF";
    EXPECT_FALSE(player.IsAnimatedGIF());
    EXPECT_EQ(player.GetFrameCount(), 0);

    QImage square(2, 2, QImage::Format_RGB32);
    square.fill(Qt::green);
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(square.save(&buffer, "PNG"));
    ASSERT_TRUE(player.LoadFromData(png));
    EXPECT_FALSE(player.IsGIF());
    player.UnLoad();
    EXPECT_FALSE(player.IsGIF());
}

TEST(PictureWidget, RepaintsByItself)
{
    struct Counting : CPictureEx {
        void paintEvent(QPaintEvent* event) override
        {
            ++paints;
            CPictureEx::paintEvent(event);
        }
        int paints = 0;
    } view;
    ASSERT_TRUE(view.LoadFromData(TwoFrameGif()));
    view.Draw();
    view.show();
    EXPECT_TRUE(WaitFor([&] { return view.paints >= 4; }));
}

TEST(Dib, DrawsZoomedPartsAndSurvivesAFailedLoad)
{
    const ScratchProgramFolder folder;
    QImage halves(20, 10, QImage::Format_RGB32);
    halves.fill(Qt::red);
    QPainter(&halves).fillRect(10, 0, 10, 10, Qt::blue);
    ASSERT_TRUE(halves.save(folder.Path("halves.bmp")));
    CDib dib;
    ASSERT_TRUE(dib.Load("halves.bmp"));
    EXPECT_FALSE(dib.Load(folder.Write("text.bmp", "no picture")));

    dib.Zoom(1.25);
    const QImage whole = Paint([&](Painter& painter) { dib.Draw(painter, 0, 0, 0, 50); });
    EXPECT_EQ(whole.copy(halves.rect()), halves);
    const QImage part = Paint([&](Painter& painter) { dib.Draw(painter, {0, 0}, {10, 10}, {10, 0}); });
    EXPECT_EQ(part.pixelColor(0, 11), Qt::blue);
    EXPECT_EQ(part.pixelColor(0, 12), Qt::white);
}

}  // namespace
}  // namespace vexo
