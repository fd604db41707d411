#include "designer/shell/bars/palette_tools.h"

namespace vexo::designer {
namespace {

constexpr PaletteTool kBasic[] = {
    {"Line", "line", 1044},
    {"Broken line", "broken-line", 1019},
    {"Arc", "arc", 1016},
    {"Polygon", "polygon", 1020},
    {"Rect", "rect", 1002},
    {"Round rect", "round-rect", 1027},
    {"Ellipse", "ellipse", 1003},
    {"Cylinder", "cylinder", 1041},
    {"Pie", "pie", 1028},
    {"Trapezia", "trapezia", 1036},
    {"Arrow", "arrow", 1017},
    {"Multi text", "multi-text", 521},
    {"Data input", "data-input", 523},
    {"Databox", "databox", 1005},
    {"Date time", "date-time", 1037},
    {"Report", "report", 1031},
    {"Modify block parameters", "block", 524, "Block"},
};

constexpr PaletteTool kBitmap[] = {
    {"Grid", "grid", 1013},
    {"Bitmap", "bitmap", 1014},
    {"Rotate bitmap", "rotate-bitmap", 500},
    {"Logic function bitmap switch", "bitmap-switch", 1046, "Bitmap switch"},
    {"Gif", "gif", 522},
    {"3D circle", "3d-circle", 1006},
    {"Button", "button", 1004},
    {"Groupbox", "groupbox", 509},
    {"Database Query and Export", "query-and-export", 1048, "Query and export"},
};

constexpr PaletteTool kCurve[] = {
    {"Trend Chart", "trend-chart", 1009},
    {"Historical trend chart", "historical-trend-chart", 1038},
    {"Bar", "bar", 1007},
    {"Single bar", "single-bar", 1026},
};

constexpr PaletteTool kMeter[] = {
    {"Meter", "meter", 1025},
    {"Meter2", "meter2", 511},
    {"Breaker", "breaker", 1011},
    {"Switch", "switch", 1012},
    {"Transfer", "transfer", 1015},
    {"Fan", "fan", 1029},
    {"Button switch", "button-switch", 1033},
    {"Instant on", "instant-on", 1045},
    {"Valve", "valve", 1035},
    {"Slider", "slider", 1034},
    {"Progress", "progress", 1042},
    {"Flow", "flow", 1018},
    {"Flat flow", "flat-flow", 1043},
};

constexpr PaletteTool kPipe[] = {
    {"Pipe", "pipe", 1021},
    {"Connect pipe", "connect-pipe", 1023},
    {"Bend pipe", "bend-pipe", 1022},
    {"Free pipe", "free-pipe", 1024},
    {"Tank", "tank", 1030},
    {"Elbow", "elbow", 506},
    {"Rod", "rod", 516},
    {"Rect pipe", "rect-pipe", 513},
    {"Free trapezoid", "free-trapezoid", 514},
    {"Standard trapezoid", "standard-trapezoid", 515},
    {"Ellipse pipe", "ellipse-pipe", 507},
};

constexpr PaletteTool kRvm[] = {
    {"Bottle info", "bottle-info", 525},
    {"Rvm Event", "rvm-event", 526},
};

constexpr PaletteGroup kGroups[] = {
    {"Basic", kBasic}, {"Bitmap", kBitmap}, {"Curve", kCurve},
    {"Meter", kMeter}, {"Pipe", kPipe},     {"RVM", kRvm},
};

}  // namespace

std::span<const PaletteGroup> GetPaletteGroups()
{
    return kGroups;
}

}  // namespace vexo::designer
