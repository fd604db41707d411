#include "core/platform/painter.h"

#include "core/platform/drawing.h"
#include "core/platform/gradient.h"
#include "core/platform/std_grfx.h"
#include "tests/support/test_image.h"
#include "tests/support/test_support.h"

#include <QRegion>
#include <QTime>

#include <malloc.h>

namespace vexo {
namespace {

TEST(Painter, FiguresAndLinesExcludeTheirEnds)
{
    const struct {
        const char* what;
        void (*draw)(Painter&);
        const char* rows;
    } cases[] = {
        {"rectangle",
         [](Painter& p) {
             p.Rectangle({0, 0, 4, 3});
         },
         "####. #oo#. ####. ....."},
        {"inverted",
         [](Painter& p) {
             p.Rectangle({4, 3, 0, 0});
         },
         "####. #oo#. ####. ....."},
        {"empty",
         [](Painter& p) {
             p.Rectangle({1, 1, 1, 3});
         },
         "..... ..... ..... ....."},
        {"without a pen",
         [](Painter& p) {
             p.SetPen(kNullPen);
             p.Rectangle({0, 0, 4, 3});
         },
         "ooo.. ooo.. ..... ....."},
        {"rightward",
         [](Painter& p) {
             p.Line({0, 0}, {4, 0});
         },
         "####. ..... ..... ....."},
        {"upward",
         [](Painter& p) {
             p.Line({1, 3}, {1, 0});
         },
         "..... .#... .#... .#..."},
        {"falling",
         [](Painter& p) {
             p.Line({0, 0}, {3, 3});
         },
         "#.... .#... ..#.. ....."},
        {"rising",
         [](Painter& p) {
             p.Line({3, 3}, {0, 0});
         },
         "..... .#... ..#.. ...#."},
        {"one step",
         [](Painter& p) {
             p.Line({1, 1}, {2, 2});
         },
         "..... .#... ..... ....."},
        {"polygon",
         [](Painter& p) {
             p.Polygon({{0, 0}, {3, 0}, {3, 2}, {0, 2}});
         },
         "####. #oo#. ####. ....."},
        {"3-D",
         [](Painter& p) {
             p.Draw3dRect({0, 0, 4, 3}, kRed, kBlue);
         },
         "rrrb. r..b. bbbb. ....."},
        {"raised",
         [](Painter& p) {
             CStdGrfx::draw3dFrame(p, {0, 0, 4, 3});
         },
         "ooo?. o..?. o???. ....."},
        {"scale",
         [](Painter& p) {
             UgDrawVKedu(p, {0, 0, 3, 3}, 1, Color{0xFF});
         },
         "rrr.. r.... r.... rrr.."},
        {"horizontal scale",
         [](Painter& p) {
             UgDrawHKedu(p, {0, 0, 4, 3}, 2, Color{0xFF});
         },
         "r.r.r r.r.r r.r.r .rrrr"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TestImage({5, 4}, c.draw).Rows().join(' '), c.rows) << c.what;
}

TEST(Painter, AFrameOfFourPixelsSurroundsEvenAnInvertedRectangle)
{
    const QString full = "bbbbbbbbbb ";
    const QString rows = full.repeated(4) + "bbbb..bbbb " + full.repeated(3) + full.trimmed();
    for (const Rect rect : {Rect{4, 4, 6, 5}, Rect{6, 5, 4, 4}}) {
        const TestImage image({10, 9}, [&](Painter& p) { UgDrawFrame(p, rect); });
        EXPECT_EQ(image.Rows().join(' '), rows);
    }
}

TEST(Painter, RoundFiguresFillTheirBoxAndArcsRunCounterClockwiseBetweenRays)
{
    static constexpr Rect kBox{10, 10, 51, 31};
    const auto bounds = [](void (*draw)(Painter&)) { return TestImage({60, 40}, draw).Bounds(); };
    EXPECT_EQ(bounds([](Painter& p) { p.Ellipse(kBox); }), kBox);
    EXPECT_EQ(bounds([](Painter& p) { p.RoundRect(kBox, {8, 8}); }), kBox);
    EXPECT_EQ(bounds([](Painter& p) { p.Arc(kBox, {99, 20}, {99, 20}); }), kBox);

    // From the ray through the top right corner to the one through the top left corner.
    const TestImage pie({60, 40}, [](Painter& p) { p.Pie(kBox, {51, 10}, {10, 10}); });
    EXPECT_EQ(pie.At(39, 13), kWhite);
    EXPECT_EQ(pie.At(45, 18), TestImage::kGround);
    EXPECT_EQ(pie.At(30, 25), TestImage::kGround);
}

TEST(Painter, TheBackgroundFillsGapsOnlyWhenOpaque)
{
    for (const BkMode mode : {BkMode::Opaque, BkMode::Transparent}) {
        const TestImage image({16, 20}, [mode](Painter& painter) {
            painter.SetBkMode(mode);
            painter.SetBkColor(kGreen);
            painter.FillRect({0, 0, 16, 16}, {kRed, BrushStyle::Horizontal});
            painter.SetPen({kBlue, 1, PenStyle::Dot});
            painter.Line({0, 18}, {12, 18});
        });
        EXPECT_EQ(image.Count(kRed), 2 * 16);
        EXPECT_EQ(image.Count(kBlue), 6);
        EXPECT_EQ(image.Count(kGreen), mode == BkMode::Opaque ? 14 * 16 + 6 : 0);
    }
}

TEST(Painter, TextHangsFromItsTopAndTurnsAroundItsPoint)
{
    const auto box = [](Qt::Alignment alignment, int escapement) {
        return TestImage({200, 200},
                         [&](Painter& painter) {
                             LOGFONT font = LOGFONT::Make(u"Arial", 20);
                             font.escapement = escapement;
                             painter.SetFont(font);
                             painter.SetTextAlign(alignment);
                             painter.TextOut(100, 100, "Tank");
                         })
            .Bounds();
    };
    const Rect plain = box(Qt::AlignLeft, 0);
    EXPECT_EQ(plain.TopLeft(), QPoint(100, 100));
    EXPECT_NEAR(plain.Height(), 20, 1);
    EXPECT_EQ(box(Qt::AlignRight | Qt::AlignBottom, 0).BottomRight(), QPoint(100, 100));
    EXPECT_EQ(box(Qt::AlignLeft, 900), (Rect{100, 100 - plain.Width(), 100 + plain.Height(), 100}));
}

TEST(Painter, TextInABoxLooksAsQtLaysItOutEachTimeItIsDrawn)
{
    struct Case {
        const char* name;
        QString text;
        Rect box;
        int flags;
        BkMode mode = BkMode::Transparent;
        bool underline = false;
    };
    const QString lines = "Collect between\r\n01/01/2016 and 31/01/2016\r\n\r\nTotal 157.254 bottles\r\n...";
    const QString sentence = "The pump stops when the tank is full and starts again when it is low";
    const Case cases[] = {
        {"one line", "Tank 1", {13, 7, 150, 40}, Qt::AlignLeft | Qt::AlignTop},
        {"centred", "Tank 1", {13, 7, 150, 40}, Qt::AlignCenter},
        {"centred, off the left edge", "Level of tank 1", {-37, 7, 50, 40}, Qt::AlignCenter},
        {"right and bottom, trailing spaces",
         "Tank 1   ",
         {13, 7, 150, 40},
         Qt::AlignRight | Qt::AlignBottom},
        {"lines, clipped below", lines, {5, 5, 190, 50}, Qt::AlignLeft | Qt::AlignTop},
        {"lines, centred and clipped both ways", lines, {5, 5, 120, 50}, Qt::AlignCenter},
        {"lines from the bottom", lines, {5, 5, 190, 140}, Qt::AlignHCenter | Qt::AlignBottom},
        {"word wrap", sentence, {20, 10, 110, 150}, Qt::AlignHCenter | Qt::TextWordWrap},
        {"wrap anywhere", sentence, {20, 10, 110, 150}, Qt::AlignRight | Qt::TextWrapAnywhere},
        {"wrap, overrunning", sentence, {20, 10, 90, 30}, Qt::TextWordWrap | Qt::TextDontClip},
        {"one line of several", lines, {5, 60, 190, 90}, Qt::AlignCenter | Qt::TextSingleLine},
        {"a tab", "Flow\t12.5", {5, 5, 190, 40}, Qt::AlignRight | Qt::AlignVCenter},
        {"opaque", sentence, {20, 10, 150, 150}, Qt::AlignCenter | Qt::TextWordWrap, BkMode::Opaque},
        {"underlined", "Valve open", {5, 5, 190, 40}, Qt::AlignCenter, BkMode::Transparent, true},
        {"a flag of Qt's own", "&Start", {5, 5, 190, 40}, Qt::AlignCenter | Qt::TextShowMnemonic},
    };
    for (const Case& test : cases) {
        LOGFONT font = LOGFONT::Make(u"Arial", -13);
        font.underline = test.underline;
        QImage qt(200, 160, QImage::Format_RGB32);
        qt.fill(TestImage::kGround.ToQColor());
        {
            QPainter painter(&qt);
            painter.setFont(font.ToQFont());
            const QRect box = test.box.ToQRect();
            const QString text = QString(test.text).remove('\r');
            if (test.mode == BkMode::Opaque)
                painter.fillRect(painter.boundingRect(box, test.flags, text) & box, kGreen.ToQColor());
            painter.setPen(kBlue.ToQColor());
            painter.drawText(box, test.flags, text);
        }
        for (int time = 1; time <= 3; ++time) {  // worked out, then kept, then taken from what is kept
            const TestImage ours({200, 160}, [&](Painter& painter) {
                painter.SetFont(font);
                painter.SetTextColor(kBlue);
                painter.SetBkColor(kGreen);
                painter.SetBkMode(test.mode);
                painter.DrawText(test.text, test.box, test.flags);
            });
            EXPECT_EQ(ours.Image(), qt) << test.name << ", drawn " << time << " times";
        }
    }
}

// The sanitizers' allocators do not report to mallinfo2, so this measure is left out of their builds.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
/// The bytes that the heap gives out now.
qint64 HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<qint64>(info.uordblks + info.hblkhd);
}

TEST(Painter, KeepsTheGlyphsOfABoundedNumberOfTextsThatComeAgain)
{
    QImage image(100, 20, QImage::Format_RGB32);
    Painter painter(&image);
    painter.SetFont(LOGFONT::Make(u"Arial", 12));
    int second = 0;
    const auto drawClockLabels = [&](int count, int times, TextReuse reuse) {
        for (const int end = second + count; second < end; ++second) {
            const QString label = QTime::fromMSecsSinceStartOfDay(second * 1000).toString(u"HH:mm:ss");
            for (int time = 0; time < times; ++time)
                painter.TextOut(0, 0, label, reuse);
        }
    };
    drawClockLabels(10, 2, TextReuse::Repeated);  // the font and its glyphs are loaded
    // Each would take about 0.8 KB in the cache.
    const qint64 before = HeapInUse();
    drawClockLabels(3000, 1, TextReuse::Repeated);
    EXPECT_LT(HeapInUse() - before, 300'000) << "texts drawn once are not kept";
    const qint64 once = HeapInUse();
    drawClockLabels(3000, 2, TextReuse::Passing);
    EXPECT_LT(HeapInUse() - once, 700'000) << "passing texts are kept only a few hundred at a time";

    drawClockLabels(5000, 2, TextReuse::Repeated);
    const qint64 full = HeapInUse();
    EXPECT_GT(full - before, 2'000'000) << "texts that come again are kept";
    drawClockLabels(5000, 2, TextReuse::Repeated);
    EXPECT_LT(HeapInUse() - full, 300'000) << "up to the bound";

    // A text of several lines in a box counts as so many lines.
    const qint64 beforeBoxes = HeapInUse();
    for (int text = 0; text < 3000; ++text) {
        const QString lines = QString("Tank %1\nLevel\nFlow\nTemperature").arg(text);
        for (int time = 0; time < 2; ++time)
            painter.DrawText(lines, {0, 0, 100, 80});
    }
    // Each would take about 2 KB; as many as 1,024 of their 4,096 lines are kept.
    EXPECT_LT(HeapInUse() - beforeBoxes, 3'500'000);
}
#endif

TEST(Painter, AScopePutsBackPenAndClip)
{
    const TestImage image({4, 2}, [](Painter& painter) {
        {
            const Painter::Scope scope(painter);
            painter.SetPen({kRed});
            painter.Clip({0, 0, 2, 2});
            painter.Line({0, 0}, {4, 0});
        }
        painter.Line({0, 1}, {4, 1});
    });
    EXPECT_EQ(image.Rows().join(' '), "rr.. ####");
}

TEST(Gradient, StripesRunFromTheFirstColourToTheSecond)
{
    const auto stripes = [](int width) {
        return TestImage({width, 3}, [=](Painter& p) {
            CGradient::HorizontalGradient(p, Rect{0, 0, width, 3}, kRed, kBlue);
        });
    };
    EXPECT_EQ(stripes(2).Rows().join(' '), ".. .. ..");
    EXPECT_EQ(stripes(3).Rows().join(' '), "... .r. ...");
    EXPECT_EQ(stripes(5).Rows()[1], ".r?b.");
    EXPECT_EQ(stripes(5).At(2, 1), Rgb(127, 0, 127));
    EXPECT_EQ(stripes(101).Count(kRed), 4);

    const QRegion ring = QRegion(0, 0, 4, 4) - QRegion(1, 1, 2, 1);
    const TestImage image({4, 4}, [&](Painter& p) { CGradient::VerticalGradient(p, ring, kRed, kBlue); });
    EXPECT_EQ(image.Rows().join(' '), "rrrr ?..? ???? ....");
}

}  // namespace
}  // namespace vexo
