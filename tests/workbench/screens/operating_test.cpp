// What the operator's mouse does on a running screen.
#include "core/diagram/canvas/flowchart_editor.h"
#include "core/diagram/element_kinds.h"
#include "core/dialogelements/data_set.h"
#include "core/elements/reports/query_button.h"
#include "core/elements/switches/picture_switches.h"
#include "core/elements/switches/slider.h"
#include "core/platform/clock.h"
#include "core/platform/files.h"
#include "tests/support/element_feed.h"
#include "tests/workbench/form_driver.h"
#include "tests/workbench/screens/running_screen.h"

#include <QWindow>
#include <QtTest/qtestmouse.h>

namespace vexo {
namespace {

constexpr QPoint kOnSwitch{50, 50};
constexpr QPoint kOnNothing{600, 500};

class Operating : public RunningScreen
{
protected:
    void PlaceMomentarySwitch()
    {
        Place<CDrawInstantSwitch>("Pump", {10, 10, 90, 90}).InitAction("Pump", {});
    }

    /// Its track runs from x = 35 to 235 for the range 0 to 1000, along y = 120.
    CDrawSlider& PlaceSlider()
    {
        auto& slider = Place<CDrawSlider>("Setpoint", {0, 100, 270, 140});
        slider.SetForeColor(kBlue);
        slider.InitAction("Setpoint");
        return slider;
    }

    bool KnobComesTo(QPoint point)
    {
        return WaitFor([&] { return ShownAt(point) == kBlue; });
    }
    int Setpoint() { return simulator.Controller().Get(modbus::Table::HoldingRegisters, kMemoryBase + 1); }
};

TEST_F(Operating, AMomentarySwitchIsOnWhileItIsHeld)
{
    PlaceMomentarySwitch();
    Start();
    const QImage released = Shown();

    for (const QPoint releasedAt : {kOnSwitch, kOnNothing, QPoint(-50, -50)}) {
        Press(kOnSwitch);
        ASSERT_TRUE(WaitFor([&] { return engine.GetVariableValue("Pump") == 1 && Shown() != released; }));
        MoveTo(releasedAt);
        Release(releasedAt);
        ASSERT_TRUE(WaitFor([&] { return engine.GetVariableValue("Pump") == 0 && Shown() == released; }));
    }
    EXPECT_EQ(Writes(), std::vector({1, 0, 1, 0, 1, 0}));
}

TEST_F(Operating, ADoubleClickOnAMomentarySwitchIsOnePulse)
{
    PlaceMomentarySwitch();
    Start();
    QTest::mouseDClick(view.windowHandle(), Qt::LeftButton, {}, Surface().mapTo(&view, kOnSwitch));
    // Writes keep their order, so this click shows that no more are to come from the last.
    Click(kOnSwitch);
    ASSERT_TRUE(WaitForWrites(4));
    EXPECT_EQ(Writes(), std::vector({1, 0, 1, 0}));
}

TEST_F(Operating, AHeldMomentarySwitchLetsGoWhenTheRunStopsOrItsScreenGoes)
{
    const struct {
        const char* cause;
        std::function<void()> happen;
    } cases[] = {
        {"stopped", [&] { engine.StopRunning(); }},
        {"hidden", [&] { view.hide(); }},
        {"another screen",
         [&] {
             view.GetDocument().SetProjectElement(project->AddViewer({100, 100}));
         }},
    };
    PlaceMomentarySwitch();
    for (const auto& c : cases) {
        Start();
        Press(kOnSwitch);
        ASSERT_TRUE(WaitFor([&] { return PumpCoil() == 1; })) << c.cause;
        c.happen();
        EXPECT_TRUE(WaitFor([&] { return PumpCoil() == 0; })) << c.cause;
        Release(kOnSwitch);
    }
}

TEST_F(Operating, ASliderKeepsItsKnobUnderTheMouseAndWritesOnceOnRelease)
{
    const CDrawSlider& slider = PlaceSlider();
    simulator.Controller().Set(modbus::Table::HoldingRegisters, kMemoryBase + 1, 250);
    Start();
    ASSERT_TRUE(KnobComesTo({85, 120}));

    Press({85, 120});
    for (const int x : {135, 215, 185}) {
        MoveTo({x, 120});
        view.Scan();
        EXPECT_TRUE(KnobComesTo({x, 120})) << x;
    }
    Release({185, 120});
    ASSERT_TRUE(WaitFor([&] { return Setpoint() == 750 && slider.IsCanUpdate(); }));

    // Let go elsewhere, it takes the change back.
    Press({185, 120});
    MoveTo({55, 120});
    ASSERT_TRUE(KnobComesTo({55, 120}));
    MoveTo(kOnNothing);
    Release(kOnNothing);
    EXPECT_TRUE(KnobComesTo({185, 120}));

    view.GetCanvas().SetZoom(2);
    Click({270, 240});
    ASSERT_TRUE(WaitForWrites(2));
    EXPECT_TRUE(KnobComesTo({270, 240}));
    EXPECT_EQ(Writes(), std::vector({750, 500}));
}

TEST_F(Operating, ADataInputAsksForAValueAndTheControllerReceivesIt)
{
    auto& input = Place<CDEDiagramDataSet>({}, {10, 10, 110, 90});
    input.GetAction_Real(ActionSlot::Press).SetActionVariant("Setpoint");
    simulator.Controller().Set(modbus::Table::HoldingRegisters, kMemoryBase + 1, 40);
    Start();
    ASSERT_TRUE(WaitFor([&] { return input.GetVariableShow() == "40"; }));

    QStringList offered;
    for (const bool confirms : {false, true}) {
        prompter.dialogs.push_back([&](QDialog& dialog) {
            offered << form::Find<QLineEdit>(dialog, "value").text();
            form::Type(dialog, "value", confirms ? "65" : "99");
            confirms ? form::Click(dialog, "ok") : dialog.reject();
        });
        Click(kOnSwitch);
        ASSERT_TRUE(WaitFor([&] { return prompter.dialogs.empty(); }));
    }
    EXPECT_TRUE(WaitFor([&] { return input.GetVariableShow() == "65"; }));
    EXPECT_EQ(Setpoint(), 65);
    EXPECT_EQ(Writes(), std::vector({65}));
    EXPECT_EQ(offered, QStringList({"40", "40"}));
}

TEST_F(Operating, AQueryButtonWritesItsFileWhenDueAndOpensItOnAClick)
{
    ManualClock clock(QDateTime(QDate(2024, 1, 2), QTime(3, 14)));
    auto& button = Place<CDrawButtonDbSearch>("Level", {10, 10, 200, 90});
    button.SetMinute(15);
    button.SetFileTitle("level");
    SetLevel(12);
    Start();
    ASSERT_TRUE(ReachLevel(12) && ReachLevel(34));

    Click(kOnSwitch);
    ASSERT_TRUE(WaitFor([&] { return !prompter.openedInDesktop.empty(); }));
    clock.SetLocalTime(QDateTime(QDate(2024, 1, 2), QTime(3, 15)));
    engine.Scan_Special();
    ASSERT_TRUE(WaitFor([&] { return !button.GetLastFile().isEmpty(); }));
    Click(kOnSwitch);
    ASSERT_TRUE(WaitFor([&] { return prompter.openedInDesktop.size() == 2; }));

    const QString file = folder.Path("Export/level_2024_1_2_3_15.csv");
    EXPECT_EQ(prompter.openedInDesktop, QStringList({folder.Path("Export"), file}));
    EXPECT_EQ(ReadTextFile(file).value_or("").split("\r\n").filter("; Level ;"),
              QStringList({"1 ; Level ; 2024-01-02 03:14:00 ; 12", "2 ; Level ; 2024-01-02 03:14:00 ; 34"}));
    EXPECT_TRUE(Writes().empty());

    prompter.desktopOpens = false;
    Click(kOnSwitch);
    ASSERT_TRUE(WaitFor([&] { return prompter.openedInDesktop.size() == 3; }));
    EXPECT_EQ(prompter.Texts().filter("level_2024_1_2_3_15.csv cannot be opened").size(), 1)
        << "no program for it";
}

TEST_F(Operating, ARunLeavesEveryKindAsItWasDesigned)
{
    CDiagramEntityContainer& elements = screen->GetEntityContainer();
    for (const ElementKind& kind : AllElementKinds()) {
        if (kind.info.graphId != 0)
            elements.Add(PlaceSample(kind, {300, 200, 600, 400}));
    }
    const CDrawSlider& slider = PlaceSlider();
    PlaceMomentarySwitch();
    const auto storeAll = [&] {
        std::vector<QByteArray> records;
        for (const auto& element : elements.GetData())
            records.push_back(StoreRecord(*element));
        return records;
    };
    // As after loading, the colours that are painted with are the designed ones.
    for (const auto& element : elements.GetData())
        element->SetRuning(false);
    const std::vector<QByteArray> designed = storeAll();
    SetLevel(600);
    view.GetDocument().SetProjectElement(screen);
    view.show();
    engine.StartRunning();

    Click({185, 120});
    Click(kOnSwitch);
    ASSERT_TRUE(WaitFor([&] { return slider.IsCanUpdate() && engine.GetVariableValue("Setpoint") == 750; }));
    view.Scan();
    view.repaint();
    engine.StopRunning();
    view.repaint();

    const std::vector<QByteArray> after = storeAll();
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_TRUE(after[i] == designed[i]) << elements.GetData()[i]->ClassName();
}

}  // namespace
}  // namespace vexo
