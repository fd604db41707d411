#include "examples/plant/screens.h"

#include "core/elements/curves/curve.h"
#include "core/elements/equipment/fan.h"
#include "core/elements/equipment/valve.h"
#include "core/elements/gauges/dial.h"
#include "core/elements/gauges/vessels.h"
#include "core/elements/reports/query_button.h"
#include "core/elements/reports/report.h"
#include "core/elements/shapes/lamps.h"
#include "core/elements/switches/picture_switches.h"
#include "core/elements/switches/slider.h"
#include "core/elements/texts/clock_text.h"
#include "core/model/project.h"
#include "examples/plant/example_plant.h"
#include "examples/plant/screen_sketch.h"

namespace vexo {
namespace {

constexpr QSize kScreenSize{1280, 600};
constexpr Color kRunning = Rgb(47, 168, 88);
constexpr Color kStopped = Rgb(150, 160, 172);
constexpr Color kWarning = Rgb(226, 68, 68);

const QString kReportName = QStringLiteral("Report");
const QString kTrendsName = QStringLiteral("Trends");

CVexoViewerObj& AddViewer(CProjectObj& project, const QString& name, ViewerKind kind)
{
    const int id = kFirstViewerId + static_cast<int>(project.GetViewerObjs().size());
    CVexoViewerObj& viewer = *project.AddViewer(kScreenSize);
    viewer.SetID(id);
    viewer.SetViewerParams(name, kind);
    viewer.SetBackgroundColor(Rgb(232, 237, 242));
    viewer.ShowGrid(false);
    return viewer;
}

void DrawHeader(ScreenSketch& sketch, const QString& controllerId)
{
    constexpr Color kNavy = Rgb(28, 48, 74);
    sketch.Box({0, 0, kScreenSize.width(), 56}, kNavy, kNavy);
    sketch.Label({16, 10, 226, 46}, "Water tank T-101", kWhite)
        .SetLogFont(ScreenSketch::Font(24, kBoldWeight));
    int left = 470;
    for (const QString& screen : {kOverviewName, kReportName, kTrendsName}) {
        sketch.LinkButton({left, 13, left + 104, 43}, screen);
        left += 112;
    }

    auto& link = sketch.Add<CDrawCommStatus>({976, 19, 994, 37});
    link.SetDeviceID(controllerId);
    link.SetColor(kRunning, kWarning, kNavy, kNavy);
    sketch.Label({998, 16, 1068, 40}, "Controller", kWhite);
    auto& clock = sketch.Add<CDrawTime>({1104, 14, 1268, 42});
    clock.SetFormatType(TimeFormat::DateTime);
    clock.SetTransparent(true);
    clock.SetShowFrame(false);
    clock.SetColor(kWhite, kNavy, kNavy, kNavy);
}

void DrawPump(ScreenSketch& sketch)
{
    sketch.Pipe({{44, 500}, {270, 500}, {270, 140}, {440, 140}, {440, 190}}, "PumpRunning");
    auto& casing = sketch.Add<CDraw3dCircle>({104, 456, 192, 544}, "PumpRunning");
    casing.SetColor(kRunning, kStopped, kInk, kInk);
    casing.SetShowInternal(false);
    auto& impeller = sketch.Add<CDrawFan>({115, 467, 181, 533});
    impeller.SetLogicVariable("PumpRunning");
    impeller.SetColor(kWhite, kSteel, kSteel, kInk);
    sketch.Label({98, 548, 198, 570}, "Pump P-101");

    auto& gauge = sketch.Add<CDrawWatch>({32, 180, 246, 350}, "Pressure");
    gauge.SetCaption("Pressure ");
    gauge.SetUnits("[kPa]");
    gauge.SetRange(0, 600);
    gauge.SetScaleNumber(3);
    gauge.SetBackColor(Rgb(246, 248, 251));
    sketch.Readout({94, 372, 184, 412}, "Inflow");
    sketch.Label({84, 414, 194, 434}, "Inflow, l/min");
}

void DrawTank(ScreenSketch& sketch)
{
    sketch.Pipe({{440, 460}, {440, 520}, {716, 520}}, "ValveOpen");
    sketch.Add<CDrawTank>({340, 176, 540, 476}).SetFillColor(kSteel);
    sketch.Box({408, 226, 472, 426}, kInk, kInk);
    auto& sightGlass = sketch.Add<CDrawRod>({410, 228, 470, 424}, "Level");
    sightGlass.SetRange(0, 100);
    sightGlass.SetColor(kInk, Rgb(226, 238, 248), kWater, kInk);
    sketch.Label({390, 430, 490, 452}, "Tank T-101", kInk);

    CDiagramEntity& level = sketch.Readout({580, 200, 700, 256}, "Level");
    level.SetAlarmEnable(true);
    level.SetAlarmRange(kLowLevel, kHighLevel);
    level.SetAlarmSoundFile("chime.wav");
    level.SetAlarmCaption("Tank level out of range");
    sketch.Label({580, 258, 700, 278}, "Level, %");
    sketch.Readout({595, 292, 685, 332}, "Peak");
    sketch.Label({580, 334, 700, 354}, "Peak level, %");

    auto& valve = sketch.Add<CDrawValve>({600, 462, 680, 542}, "ValveOpen");
    valve.SetBodyOnColor(kRunning);
    valve.SetBodyOffColor(kSteel);
    valve.SetActuatorOuterColor(kInk);
    valve.SetActuatorInnerColor(kStopped);
    sketch.Label({590, 548, 690, 570}, "Valve V-101");
    sketch.Readout({595, 372, 685, 412}, "Outflow");
    sketch.Label({580, 414, 700, 434}, "Outflow, l/min");
}

void DrawSwitch(ScreenSketch& sketch, QPoint centre, const QString& output)
{
    const Rect rect = Rect::FromCorners(centre, centre).Inflated(34, 34);
    auto& button = sketch.Add<CDrawButtonSwitch>(rect, output);
    button.SetSwitchType(SwitchType::Gear);

    CAction toggle;
    toggle.SetActionVariant(output);
    toggle.SetCaption(output);
    toggle.SetInvert(true);
    button.SetAction(ActionSlot::Press, toggle);
    button.SetActionEnable(ActionSlot::Press, true);
    sketch.Label({rect.left, rect.bottom + 4, rect.right, rect.bottom + 24}, output);
}

void DrawControls(ScreenSketch& sketch)
{
    DrawSwitch(sketch, kExamplePumpSwitch, "Pump");
    DrawSwitch(sketch, kExampleValveSwitch, "Valve");
    auto& speed = sketch.Add<CDrawSlider>({984, 122, 1248, 182}, "Speed");
    speed.SetRange(0, 100);
    speed.InitAction("Speed");
    speed.SetLineColor(kHairline);
    sketch.Label({984, 190, 1248, 210}, "Pump speed, %");
}

void DrawCurve(ScreenSketch& sketch)
{
    auto& curve = sketch.Add<CDrawCurve>({760, 274, 1260, 580});
    curve.SetRange(0, 100);
    curve.SetLineColor(kSteel);
    const struct {
        const char* variable;
        Color color;
    } pens[] = {{"Level", kWater}, {"Inflow", kRunning}, {"Outflow", Rgb(240, 140, 0)}};
    for (int i = 0; i < CDrawCurve::kSeries; ++i) {
        curve.SetCurveVariable(i + 1, pens[i].variable);
        curve.SetCurveColor(i + 1, pens[i].color);
    }
}

void DrawOverview(ScreenSketch sketch, const QString& controllerId)
{
    DrawHeader(sketch, controllerId);
    sketch.Card({16, 72, 740, 584}, "Process");
    DrawPump(sketch);
    DrawTank(sketch);
    sketch.Card({756, 72, 1264, 224}, "Controls");
    DrawControls(sketch);
    sketch.Card({756, 240, 1264, 584}, "The last minute");
    DrawCurve(sketch);
}

void DrawTable(ScreenSketch& sketch, const Rect& rect, ReportType type)
{
    std::vector<CColPro> columns;
    for (const char* variable : {"Level", "Inflow", "Outflow", "Pressure"}) {
        CColPro& column = columns.emplace_back();
        column.caption = column.variable = variable;
    }
    auto& table = sketch.Add<CDrawReport>(rect);
    table.SetReportType(type);
    table.SetReportCol(columns);
    table.SetColor(kInk, kWhite, kWhite, kHairline);
}

void DrawReport(ScreenSketch sketch, const QString& controllerId)
{
    DrawHeader(sketch, controllerId);
    sketch.Card({16, 72, 516, 584}, "The last samples");
    DrawTable(sketch, {24, 110, 508, 576}, kRealtimeReport);
    sketch.Card({532, 72, 1032, 584}, "Today, hour by hour");
    DrawTable(sketch, {540, 110, 1024, 576}, kDayReport);

    sketch.Card({1048, 72, 1264, 200}, "Export");
    auto& levels = sketch.Add<CDrawButtonDbSearch>({1064, 118, 1248, 156}, "Level");
    levels.SetTitle("Open the last export");
    levels.SetFileTitle("level");
    // Without a limit, every hour would read the whole history into memory.
    levels.SetRecordCountEnable(true);
    levels.SetRecordCount(2000);
    levels.SetBackColor(Rgb(62, 92, 128));
    sketch.Label({1052, 166, 1260, 186}, "The level is exported hourly.");
}

}  // namespace

void AddScreens(CProjectObj& project, const QString& controllerId)
{
    DrawOverview(ScreenSketch(AddViewer(project, kOverviewName, ViewerKind::Screen)), controllerId);
    DrawReport(ScreenSketch(AddViewer(project, kReportName, ViewerKind::Screen)), controllerId);

    CVexoViewerObj& trends = AddViewer(project, kTrendsName, ViewerKind::Trend);
    const PLOTPARAMS panels[] = {
        {"Level", 100, 0, kHighLevel, kLowLevel},
        {"Inflow", 100, 0, 100, 0},
        {"Outflow", 100, 0, 100, 0},
        {"Pressure", 600, 0, 550, 0},
        {"Speed", 100, 0, 100, 0},
        {"Peak", 100, 0, kHighLevel, 0},
    };
    for (int i = 0; i < CVexoViewerObj::kPanels; ++i)
        trends.SetPlotParam(i, panels[i]);
}

}  // namespace vexo
