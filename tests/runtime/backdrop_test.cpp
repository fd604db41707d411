#include "runtime/backdrop.h"
#include "tests/support/test_support.h"

namespace vexo::station {
namespace {

TEST(Backdrop, SplitsItsCaption)
{
    const struct {
        const char* caption;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {R"(North\nWorks)", {"North", "Works"}},
        {R"(\nA\n\NB\n)", {"A", "B"}},
        {R"(A\tB\\nC\)", {"ABnC"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CNewClientWnd::SplitCaption(c.caption), c.lines) << c.caption;
}

TEST(Backdrop, StretchesItsPictureAndPutsEachLineInItsBand)
{
    const ScratchProgramFolder folder;
    folder.Write("vexoRunstage.ini", "[Default]\nCaption=HH\\nHH\n");
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(folder.Path("background.bmp")));

    CNewClientWnd backdrop;
    backdrop.resize(300, 200);
    EXPECT_FALSE(backdrop.LoadBackground(folder.Path("missing.bmp")));
    const QImage shown = backdrop.grab().toImage();
    const auto isBare = [&](int top, int height) {
        return shown.copy(0, top, 300, height).convertToFormat(picture.format()) ==
               picture.scaled(300, height);
    };
    EXPECT_TRUE(isBare(0, 80));
    EXPECT_FALSE(isBare(80, 35));
    EXPECT_FALSE(isBare(115, 35));
    EXPECT_TRUE(isBare(150, 50));
}

}  // namespace
}  // namespace vexo::station
