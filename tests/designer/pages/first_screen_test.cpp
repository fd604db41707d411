#include "core/diagram/canvas/flowchart_editor.h"
#include "core/elements/pipes/flows.h"
#include "core/elements/switches/button.h"
#include "tests/core/engine/plant_fixture.h"
#include "tests/designer/pages/field_driver.h"
#include "tests/workbench/form_driver.h"
#include "workbench/shell/screen_view.h"

#include <QCheckBox>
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

}  // namespace
}  // namespace vexo
