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

// Small enough for the designer at 1366 x 768 to show it whole, and for the station to leave room below it
// for the alarm window.
constexpr QSize kScreenSize{1120, 450};
constexpr int kHeaderHeight = 42;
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
    sketch.Box({0, 0, kScreenSize.width(), kHeaderHeight}, kNavy, kNavy);
    sketch.Label({12, 6, 212, 38}, "Water tank T-101", kWhite)
        .SetLogFont(ScreenSketch::Font(22, kBoldWeight));
    int left = 400;
    for (const QString& screen : {kOverviewName, kReportName, kTrendsName}) {
        sketch.LinkButton({left, 6, left + 104, 36}, screen);
        left += 112;
    }

    auto& link = sketch.Add<CDrawCommStatus>({820, 12, 838, 30});
    link.SetDeviceID(controllerId);
    link.SetColor(kRunning, kWarning, kNavy, kNavy);
    sketch.Label({842, 9, 912, 33}, "Controller", kWhite);
    auto& clock = sketch.Add<CDrawTime>({944, 7, 1108, 35});
    clock.SetFormatType(TimeFormat::DateTime);
    clock.SetTransparent(true);
    clock.SetShowFrame(false);
    clock.SetColor(kWhite, kNavy, kNavy, kNavy);
}

void DrawPump(ScreenSketch& sketch)
{
    sketch.Pipe({{32, 356}, {250, 356}, {250, 100}, {375, 100}, {375, 136}}, "PumpRunning");
    auto& casing = sketch.Add<CDraw3dCircle>({90, 318, 166, 394}, "PumpRunning");
    casing.SetColor(kRunning, kStopped, kInk, kInk);
    casing.SetShowInternal(false);
    auto& impeller = sketch.Add<CDrawFan>({101, 329, 155, 383});
    impeller.SetLogicVariable("PumpRunning");
    impeller.SetColor(kWhite, kSteel, kSteel, kInk);
    sketch.Label({78, 398, 178, 418}, "Pump P-101");

    auto& gauge = sketch.Add<CDrawWatch>({24, 92, 232, 256}, "Pressure");
    gauge.SetCaption("Pressure ");
    gauge.SetUnits("[kPa]");
    gauge.SetRange(0, 600);
    gauge.SetScaleNumber(3);
    gauge.SetBackColor(Rgb(246, 248, 251));
    sketch.Readout({83, 264, 173, 298}, "Inflow");
    sketch.Label({73, 298, 183, 316}, "Inflow, l/min");
}

void DrawTank(ScreenSketch& sketch)
{
    sketch.Pipe({{375, 352}, {375, 378}, {628, 378}}, "ValveOpen");
    sketch.Add<CDrawTank>({290, 126, 460, 366}).SetFillColor(kSteel);
    const Rect glass = Rect::FromQRect(kExampleSightGlass);
    sketch.Box(glass, kInk, kInk);
    auto& sightGlass = sketch.Add<CDrawRod>(glass.Deflated(2, 2), "Level");
    sightGlass.SetRange(0, 100);
    sightGlass.SetColor(kInk, Rgb(226, 238, 248), kWater, kInk);
    sketch.Label({325, 330, 425, 352}, "Tank T-101", kInk);

    CDiagramEntity& level = sketch.Readout(Rect::FromQRect(kExampleLevelReadout), "Level");
    level.SetAlarmEnable(true);
    level.SetAlarmRange(kLowLevel, kHighLevel);
    level.SetAlarmSoundFile("chime.wav");
    level.SetAlarmCaption("Tank level out of range");
    sketch.Label({490, 152, 600, 170}, "Level, %");
    sketch.Readout({502, 178, 588, 214}, "Peak");
    sketch.Label({490, 216, 600, 234}, "Peak level, %");

    auto& valve = sketch.Add<CDrawValve>({500, 326, 572, 398}, "ValveOpen");
    valve.SetBodyOnColor(kRunning);
    valve.SetBodyOffColor(kSteel);
    valve.SetActuatorOuterColor(kInk);
    valve.SetActuatorInnerColor(kStopped);
    sketch.Label({486, 400, 586, 420}, "Valve V-101");
    sketch.Readout({502, 242, 588, 278}, "Outflow");
    sketch.Label({490, 280, 600, 298}, "Outflow, l/min");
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
    auto& speed = sketch.Add<CDrawSlider>({876, 98, 1096, 158}, "Speed");
    speed.SetRange(0, 100);
    speed.InitAction("Speed");
    speed.SetLineColor(kHairline);
    sketch.Label({876, 166, 1096, 186}, "Pump speed, %");
}

void DrawCurve(ScreenSketch& sketch)
{
    auto& curve = sketch.Add<CDrawCurve>({656, 240, 1104, 428});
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
    sketch.Card({12, 54, 640, 432}, "Process");
    DrawPump(sketch);
    DrawTank(sketch);
    sketch.Card({652, 54, 1108, 194}, "Controls");
    DrawControls(sketch);
    sketch.Card({652, 206, 1108, 432}, "The last minute");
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
    // A table writes each text 5 pixels below the top of its cell: at this size its 25 rows of 15 pixels
    // keep their texts clear of the lines.
    table.SetLogFont(ScreenSketch::Font(10));
}

/// The two tables fill their cards below the heading, and so have room for all their rows.
void DrawReport(ScreenSketch sketch, const QString& controllerId)
{
    DrawHeader(sketch, controllerId);
    sketch.Card({12, 46, 440, 446}, "The last samples");
    DrawTable(sketch, {12, 70, 440, 445}, kRealtimeReport);
    sketch.Card({452, 46, 880, 446}, "Today, hour by hour");
    DrawTable(sketch, {452, 70, 880, 445}, kDayReport);

    sketch.Card({892, 46, 1108, 174}, "Export");
    auto& levels = sketch.Add<CDrawButtonDbSearch>({908, 86, 1092, 124}, "Level");
    levels.SetTitle("Open the last export");
    levels.SetFileTitle("level");
    // Without a limit, every hour would read the whole history into memory.
    levels.SetRecordCountEnable(true);
    levels.SetRecordCount(2000);
    levels.SetBackColor(Rgb(62, 92, 128));
    sketch.Label({896, 134, 1104, 154}, "The level is exported hourly.");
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
