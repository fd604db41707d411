#include "tests/core/widgets/handle_position.h"
#include "tests/workbench/form_driver.h"
#include "workbench/selection/device_dialog.h"
#include "workbench/selection/variable_dialog.h"
#include "workbench/selection/window_dialog.h"

#include <QTest>

namespace vexo {
namespace {

using namespace form;

void ClickRow(TextGrid& grid, int row, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, modifiers,
                      grid.visualRect(grid.model()->index(row, 0)).center());
}

class VariableSelection : public testing::Test
{
protected:
    VariableSelection() { DefineVariables(project, {"Pump", "Valve", "Door"}, {"Level", "Flow"}); }

    CProjectObj project;
};

TEST_F(VariableSelection, OpensOnTheKindOfThePresetNameWhereThatIsAllowed)
{
    const struct {
        VariableKinds allowed;
        const char* preset;
        const char* firstRow;
        int chosenRow;
    } cases[] = {
        {VariableKinds::Both, "flow", "Level", 1},    {VariableKinds::Both, "Door", "Pump", 2},
        {VariableKinds::Both, "Gone", "Pump", -1},    {VariableKinds::Analog, "Pump", "Level", -1},
        {VariableKinds::Digital, "Flow", "Pump", -1},
    };
    for (const auto& c : cases) {
        CSelectVariantDlg dialog(project, c.allowed);
        dialog.SetName(c.preset);
        EXPECT_EQ(Rows(dialog, "variables").first(), c.firstRow) << c.preset;
        EXPECT_EQ(Find<TextGrid>(dialog, "variables").GetChosenRow(), c.chosenRow) << c.preset;
    }
}

TEST_F(VariableSelection, FollowsTheKeyboardAndConfirmsOnADoubleClick)
{
    CSelectVariantDlg dialog(project);
    dialog.SetName("Pump");
    dialog.show();
    auto& grid = Find<TextGrid>(dialog, "variables");
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(dialog.GetName(), "Valve");

    Click(dialog, "analog");
    ClickRow(grid, 1);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.currentIndex()).center());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetName(), "Flow");
}

TEST_F(VariableSelection, GivesSeveralNamesInTheProjectsOrder)
{
    CSelectVariantDlg dialog(project);
    dialog.SetMultiple(true);
    dialog.show();
    ClickRow(Find<TextGrid>(dialog, "variables"), 2);
    ClickRow(Find<TextGrid>(dialog, "variables"), 0, Qt::ControlModifier);
    EXPECT_EQ(dialog.GetNames(), QStringList({"Pump", "Door"}));
}

TEST(TextGrid, AsksOnlyForTheRowsInView)
{
    int asked = 0;
    TextGrid grid("grid", {{"Name"}}, [&](int row, int) {
        ++asked;
        return QString::number(row);
    });
    grid.ResetRows(500'000);
    grid.ChooseRow(400'000);
    grid.show();
    grid.grab();
    EXPECT_TRUE(grid.viewport()->rect().contains(grid.visualRect(grid.currentIndex()).center()));
    EXPECT_GT(asked, 0);
    EXPECT_LT(asked, 200);
}

TEST(TextGrid, ShowsWhereItsViewIsAsAScreenDoes)
{
    TextGrid grid("grid", {{"Name"}}, [](int row, int) { return QString::number(row); });
    grid.ResetRows(5'000);
    grid.resize(300, 200);
    grid.show();
    ExpectHandleWhereTheViewIs(*grid.verticalScrollBar());
}

TEST(DeviceSelection, PreselectsByName)
{
    CProjectObj project;
    EXPECT_EQ(CSelectViewDevDialog(project, CSelectViewDevDialog::Mode::Windows).GetName(), "");
    project.AddDevice()->SetDeviceName("Boiler");
    project.AddDevice()->SetDeviceName("Mixer");

    CSelectViewDevDialog dropDown(project, CSelectViewDevDialog::Mode::Devices);
    dropDown.SetName("MIXER");
    EXPECT_EQ(dropDown.GetName(), "Mixer");
    dropDown.SetName("Gone");
    EXPECT_EQ(dropDown.GetName(), "Boiler");

    CSelectDeviceDlg list(project);
    EXPECT_EQ(list.GetName(), "");
    list.SetName("Mixer");
    EXPECT_EQ(list.GetName(), "Mixer");
}

}  // namespace
}  // namespace vexo
