#include "core/diagram/canvas/flowchart_editor.h"
#include "core/elements/pictures/multi_state_bitmap.h"
#include "core/elements/pipes/flows.h"
#include "core/elements/reports/report.h"
#include "core/elements/switches/button.h"
#include "core/elements/switches/slider.h"
#include "core/elements/texts/data_box.h"
#include "tests/core/engine/plant_fixture.h"
#include "tests/designer/pages/field_driver.h"
#include "tests/workbench/form_driver.h"
#include "workbench/shell/screen_view.h"

#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>
#include <QtTest/qtestmouse.h>

namespace vexo {
namespace {

using form::Click;
using form::Find;

/// New elements are set up through their sheets alone, and then run against the simulated controller.
class FirstScreen : public Plant
{
protected:
    template <class Kind>
    Kind& Open(const Rect& rect)
    {
        CDiagramEntity& element = *screen->GetEntityContainer().Add(std::make_unique<Kind>());
        element.SetRect(rect);
        sheet = OpenSheet(*project, element);
        return static_cast<Kind&>(element);
    }

    QCheckBox& CheckBox(const QString& field) { return *Find<Field>(*sheet, field).findChild<QCheckBox*>(); }

    void Tick(const QString& field)
    {
        if (!CheckBox(field).isChecked())
            CheckBox(field).click();
    }

    void ShowVariable(const QString& name)
    {
        TypeInto(*Find<Field>(*sheet, "Variable").findChild<QLineEdit*>(), name);
        Tick("as value");
    }

    void Run()
    {
        view.GetDocument().SetProjectElement(screen);
        view.resize(500, 400);
        view.show();
        engine.StartRunning();
    }

    void ClickAt(QPoint point) { QTest::mouseClick(view.GetCanvas().viewport(), Qt::LeftButton, {}, point); }

    ScreenView view{engine};
    std::unique_ptr<CBlockProperty> sheet;
};

TEST_F(FirstScreen, AButtonTogglesAnOutputThatSetsAFlowInMotion)
{
    Open<CDrawButton>({10, 10, 110, 50});
    Tick("Click down");
    prompter.dialogs = {[](QDialog& dialog) {
        Pick(Find<QComboBox>(dialog, "action type"), "Single control");
        Pick(Find<QComboBox>(dialog, "variable"), "Pump");
        Click(dialog, "inversion");
        dialog.accept();
    }};
    Click(Find(*sheet, "Click down"), "set");
    sheet->accept();

    const auto& flow = Open<CDrawFlow>({10, 100, 200, 150});
    prompter.dialogs = {[](QDialog& editor) {
                            for (const char* key : {"digital", "key ==", "key 1"})
                                Click(editor, key);
                            editor.accept();
                        },
                        [](QDialog& variables) {
                            Find<TextGrid>(variables, "variables").ChooseRow(0);
                            variables.accept();
                        }};
    Click(Find(*sheet, "Forword logic"), "choose");
    sheet->accept();
    EXPECT_EQ(flow.GetForwordLogic(), "Pump==1");

    Run();
    ASSERT_TRUE(WaitFor([&] { return project->GetArrivedValue("Pump").has_value(); }));
    for (const auto motion : {FlowRoute::Motion::Forward, FlowRoute::Motion::Standing}) {
        ClickAt({50, 30});
        ASSERT_TRUE(WaitFor([&] { return flow.GetMotion() == motion; }));
        EXPECT_EQ(PumpCoil(), motion == FlowRoute::Motion::Forward ? 1 : 0);
    }
}

TEST_F(FirstScreen, ASliderSetsWhatADataBoxAPictureAndAReportShow)
{
    const auto& slider = Open<CDrawSlider>({0, 0, 300, 40});
    Tick("Modify value with mouse");
    ShowVariable("Level");
    sheet->accept();

    const auto& box = Open<CDrawDatabox>({10, 60, 110, 90});
    ShowVariable("Level");
    sheet->accept();

    QImage magenta(8, 8, QImage::Format_RGB32);
    magenta.fill(Qt::magenta);
    ASSERT_TRUE(magenta.save(folder.Path("Bitmap/Full Tank.bmp")));
    Open<CDrawBitmapMulti>({10, 100, 110, 200});
    prompter.dialogs = {[](QDialog& state) {
                            form::Type(state, "logic", "Level>50");
                            Click(state, "choose file");
                            state.accept();
                        },
                        [](QDialog& pictures) {
                            auto& list = Find<QListWidget>(pictures, "pictures");
                            list.setCurrentItem(list.findItems("Full Tank.bmp", Qt::MatchExactly).value(0));
                            pictures.accept();
                        }};
    Click(*sheet, "add");
    sheet->accept();

    const auto& report = Open<CDrawReport>({150, 60, 390, 290});
    Find(*sheet, "Type").findChildren<QRadioButton*>().last()->click();
    form::Type(*sheet, "variable", "Level");
    Click(*sheet, "add column");
    sheet->accept();

    ManualClock clock(QDateTime::currentDateTime());
    Run();
    ASSERT_TRUE(ReachLevel(7));
    ClickAt({295, 20});
    const double top = slider.GetRangeHigh();
    ASSERT_TRUE(WaitFor([&] { return box.GetValue() == box.ScaleValue(top); }));
    EXPECT_TRUE(
        WaitFor([&] { return view.GetCanvas().grab().toImage().pixelColor(60, 150) == Qt::magenta; }));
    // The report takes a sample a minute.
    EXPECT_TRUE(WaitFor([&] {
        clock.Advance(1'000);
        for (int row = 0; row < report.GetRowNum() - 1; ++row) {
            if (report.GetCellText(8, row).toDouble() == top)
                return true;
        }
        return false;
    }));
}

}  // namespace
}  // namespace vexo
