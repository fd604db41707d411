#include "core/controls/segment_cell.h"

#include "core/controls/curve_fit.h"
#include "core/platform/geometry.h"

namespace vexo {
namespace {

/// Bit i lights segment i of the cell.
struct Glyph {
    char character;
    uint16_t lit;
};

constexpr Glyph kSevenSegmentGlyphs[] = {{' ', 0x00}, {'0', 0x77}, {'1', 0x24}, {'2', 0x5D},
                                         {'3', 0x6D}, {'4', 0x2E}, {'5', 0x6B}, {'6', 0x7B},
                                         {'7', 0x25}, {'8', 0x7F}, {'9', 0x6F}, {'-', 0x08}};
constexpr Glyph kFourteenSegmentGlyphs[] = {
    {' ', 0x0000}, {'0', 0x3F00},  {'1', 0x1800}, {'2', 0x36C0}, {'3', 0x3CC0}, {'4', 0x19C0}, {'5', 0x2DC0},
    {'6', 0x2FC0}, {'7', 0x3800},  {'8', 0x3FC0}, {'9', 0x3DC0}, {'-', 0x00C0}, {'A', 0x3BC0}, {'B', 0x3CA1},
    {'C', 0x2700}, {'D', 0x3C21},  {'E', 0x27C0}, {'F', 0x23C0}, {'G', 0x2F80}, {'H', 0x1BC0}, {'I', 0x2421},
    {'J', 0x1E00}, {'K', 0x0354},  {'L', 0x0700}, {'M', 0x1B06}, {'N', 0x1B12}, {'O', 0x3F00}, {'P', 0x33C0},
    {'Q', 0x3F10}, {'R', 0x33D0},  {'S', 0x2DC0}, {'T', 0x2021}, {'U', 0x1F00}, {'V', 0x030C}, {'W', 0x1B18},
    {'X', 0x001E}, {'Y', 0x11E0},  {'Z', 0x240C}, {'*', 0x00FF}, {'+', 0x00E1}, {'(', 0x0014}, {')', 0x000A},
    {'/', 0x000C}, {'\\', 0x0012}, {'\'', 0x0001}};
constexpr Glyph kDotGlyphs[] = {{'.', 0x04}, {':', 0x03}};

struct DesignPoint {
    int x;
    int y;
    bool onCurve = false;  ///< a run of these bends the way between the points around it
};
constexpr bool kCurve = true;

CDSegment Outline(std::initializer_list<DesignPoint> points)
{
    CDSegment outline;
    QPolygonF run;
    for (const DesignPoint& point : points) {
        run << QPointF(point.x, point.y);
        if (point.onCurve)
            continue;
        if (run.size() > 2)
            outline << FitCurve(run);
        else
            outline << run.last();
        run = {run.last()};
    }
    return outline;
}

CDSegment MirrorX(CDSegment outline)
{
    for (QPointF& point : outline)
        point.setX(CDigiChar::kDigitWidth - 1 - point.x());
    return outline;
}

CDSegment MirrorY(CDSegment outline)
{
    for (QPointF& point : outline)
        point.setY(CDigiChar::kHeight - 1 - point.y());
    return outline;
}

std::vector<CDSegment> BuildSevenSegments(bool rounded)
{
    const CDSegment top =
        rounded
            ? Outline({{6, 4}, {5, 5, kCurve}, {5, 6, kCurve}, {8, 9, kCurve}, {12, 11}, {36, 11}, {39, 4}})
            : Outline({{5, 4}, {12, 11}, {36, 11}, {43, 4}});
    const CDSegment left =
        rounded
            ? Outline(
                  {{4, 9}, {4, 39}, {6, 40, kCurve}, {7, 40, kCurve}, {9, 38, kCurve}, {11, 36}, {11, 12}})
            : Outline({{4, 6}, {4, 40}, {11, 36}, {11, 13}});
    const CDSegment right = rounded ? Outline({{37, 36},
                                               {39, 38, kCurve},
                                               {41, 40, kCurve},
                                               {42, 40},
                                               {44, 39},
                                               {44, 6},
                                               {42, 4, kCurve},
                                               {41, 4, kCurve},
                                               {39, 8, kCurve},
                                               {37, 12}})
                                    : MirrorX(left);
    const CDSegment middle = rounded ? Outline({{8, 41}, {12, 45}, {36, 45}, {40, 41}, {36, 37}, {12, 37}})
                                     : Outline({{6, 41}, {14, 45}, {34, 45}, {42, 41}, {34, 37}, {14, 37}});
    return {top, left, right, middle, MirrorY(left), MirrorY(right), MirrorY(top)};
}

std::vector<CDSegment> BuildFourteenSegments(bool rounded)
{
    const CDSegment centre = rounded ? Outline({{20, 12},
                                                {20, 25},
                                                {22, 36, kCurve},
                                                {23, 39, kCurve},
                                                {24, 40, kCurve},
                                                {25, 39, kCurve},
                                                {26, 36, kCurve},
                                                {28, 25},
                                                {28, 12},
                                                {26, 10, kCurve},
                                                {24, 9, kCurve},
                                                {22, 10, kCurve},
                                                {20, 12}})
                                     : Outline({{20, 13}, {20, 36}, {24, 40}, {28, 36}, {28, 13}});
    const CDSegment diagonal = rounded ? Outline({{10, 10},
                                                  {10, 13, kCurve},
                                                  {11, 20, kCurve},
                                                  {13, 28, kCurve},
                                                  {21, 38},
                                                  {21, 37},
                                                  {19, 26, kCurve},
                                                  {15, 16, kCurve},
                                                  {11, 10, kCurve},
                                                  {10, 10}})
                                       : Outline({{5, 5}, {15, 35}, {20, 37}, {18, 25}});
    const CDSegment halfBar = rounded ? Outline({{8, 41}, {12, 45}, {16, 45}, {23, 41}, {16, 37}, {12, 37}})
                                      : Outline({{6, 41}, {14, 45}, {18, 45}, {22, 41}, {18, 37}, {14, 37}});
    const CDSegment side = rounded ? Outline({{4, 7},
                                              {4, 39},
                                              {5, 40, kCurve},
                                              {6, 40, kCurve},
                                              {9, 37, kCurve},
                                              {11, 33, kCurve},
                                              {11, 25},
                                              {9, 14, kCurve},
                                              {5, 6, kCurve},
                                              {4, 7}})
                                   : Outline({{4, 7}, {4, 40}, {11, 36}, {11, 26}});
    const CDSegment top = rounded ? Outline({{8, 4},
                                             {7, 5, kCurve},
                                             {7, 6, kCurve},
                                             {9, 8, kCurve},
                                             {12, 9, kCurve},
                                             {14, 11},
                                             {19, 11},
                                             {21, 9, kCurve},
                                             {24, 7, kCurve},
                                             {27, 9, kCurve},
                                             {29, 11},
                                             {34, 11},
                                             {36, 9, kCurve},
                                             {39, 8, kCurve},
                                             {41, 6, kCurve},
                                             {41, 5, kCurve},
                                             {40, 4}})
                                  : Outline({{6, 4}, {11, 11}, {37, 11}, {42, 4}});
    return {centre,
            diagonal,
            MirrorX(diagonal),
            MirrorY(diagonal),
            MirrorX(MirrorY(diagonal)),
            MirrorY(centre),
            halfBar,
            MirrorX(halfBar),
            side,
            MirrorY(side),
            MirrorY(top),
            MirrorX(MirrorY(side)),
            MirrorX(side),
            top};
}

/// The outlines that all displays share.
struct SegmentSet {
    explicit SegmentSet(bool rounded)
        : seven(BuildSevenSegments(rounded))
        , fourteen(BuildFourteenSegments(rounded))
    {}

    std::vector<CDSegment> seven;
    std::vector<CDSegment> fourteen;
    std::vector<CDSegment> dots{Outline({{4, 23}, {4, 32}, {13, 32}, {13, 23}}),
                                Outline({{4, 50}, {4, 59}, {13, 59}, {13, 50}}),
                                Outline({{4, 68}, {4, 77}, {13, 77}, {13, 68}})};
};

const SegmentSet& GetSegments(uint32_t style)
{
    if (style & DIGI_SMOOTH) {
        static const SegmentSet rounded(true);
        return rounded;
    }
    static const SegmentSet plain(false);
    return plain;
}

const Glyph* FindGlyph(std::span<const Glyph> glyphs, QChar character)
{
    const auto found = std::ranges::find(glyphs, character.toLatin1(), &Glyph::character);
    return found == glyphs.end() ? nullptr : &*found;
}

}  // namespace

std::optional<CDigiChar> CDigiChar::Define(QChar character, uint32_t style)
{
    const SegmentSet& set = GetSegments(style);
    if (const Glyph* glyph = FindGlyph(kSevenSegmentGlyphs, character); glyph && !(style & DIGI_14SEG_DIGITS))
        return CDigiChar{set.seven, glyph->lit};
    if (const Glyph* glyph = FindGlyph(kFourteenSegmentGlyphs, character))
        return CDigiChar{set.fourteen, glyph->lit};
    if (const Glyph* glyph = FindGlyph(kDotGlyphs, character))
        return CDigiChar{set.dots, glyph->lit, kDotWidth};
    return std::nullopt;
}

QPolygon CDigiChar::Place(size_t segment, const QRectF& area) const
{
    QPolygon placed;
    placed.reserve(segments[segment].size());
    for (const QPointF& point : segments[segment]) {
        placed << QPoint(ToCoordinate(area.left() + point.x() * area.width() / width + 0.5),
                         ToCoordinate(area.top() + point.y() * area.height() / kHeight + 0.5));
    }
    return placed;
}

}  // namespace vexo
