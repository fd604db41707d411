#include "tests/workbench/form_driver.h"
#include "workbench/device_settings/device_params_dialog.h"

#include <QTreeWidget>

namespace vexo {
namespace {

using namespace form;

TEST(StationDevices, KeepsTheEditsOfEachDeviceOnCopiesAndRefusesAClash)
{
    ScriptedPrompter prompter;
    CProjectObj project;
    project.AddDevice()->SetParams({.name = "Boiler", .port = 1, .timeout = 777});
    project.AddDevice()->SetParams({.name = "Pumps", .port = 2});
    const QByteArray before = StoreRecord(project);

    CDeviceParamsDialog dialog(project, {"Modbus-RTU"});
    EXPECT_EQ(dialog.findChild<QWidget*>("time out"), nullptr);
    Enter(dialog, "port", 5);
    auto& tree = Find<QTreeWidget>(dialog, "devices");
    tree.setCurrentItem(tree.topLevelItem(1));
    ASSERT_TRUE(WaitFor([&] { return Find<QLineEdit>(dialog, "name").text() == "Pumps"; }));
    Enter(dialog, "port", 5);
    EXPECT_FALSE(PressOk(dialog));
    EXPECT_EQ(prompter.messages.size(), 1u);

    // The first of the two that clash is in view now.
    Enter(dialog, "port", 6);
    Click(dialog, "use device");
    ASSERT_TRUE(PressOk(dialog));

    const DeviceList& devices = dialog.GetDevices();
    EXPECT_EQ(devices[0]->GetParams().port, 6);
    EXPECT_EQ(devices[0]->GetParams().timeout, 777);
    EXPECT_FALSE(devices[0]->IsUse());
    EXPECT_EQ(devices[1]->GetParams().port, 5);
    EXPECT_EQ(devices[1]->GetOnlyOneID(), project.GetDeviceObjs()[1]->GetOnlyOneID());
    EXPECT_EQ(StoreRecord(project), before);
}

TEST(StationDevices, RefusesANewAddressThatARunRefusesAndSaysWhy)
{
    ScriptedPrompter prompter;
    CProjectObj project;
    project.AddDevice()->SetParams({.name = "Boiler", .address = 7});
    CDeviceParamsDialog dialog(project, {"Modbus-RTU"});
    Enter(dialog, "address", 0);
    EXPECT_FALSE(PressOk(dialog));
    ASSERT_EQ(prompter.Texts().size(), 1);
    EXPECT_EQ(prompter.Texts().first(), "Address 0 is the broadcast address, which every station would obey. "
                                        "Enter an address from 1 to 255.");
    EXPECT_EQ(dialog.focusWidget(), &Find(dialog, "address"));

    TypeKeys(dialog, "address", "256");
    EXPECT_FALSE(PressOk(dialog));
    EXPECT_EQ(prompter.Texts().last(), "Address 256 does not fit a frame, which carries 1 to 255. "
                                       "Enter an address from 1 to 255.");
    TypeKeys(dialog, "address", "255");
    ASSERT_TRUE(PressOk(dialog));
    EXPECT_EQ(dialog.GetDevices()[0]->GetParams().address, 255);
}

}  // namespace
}  // namespace vexo
