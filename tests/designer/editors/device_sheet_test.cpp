#include "core/device/area.h"
#include "core/elements/texts/data_box.h"
#include "core/engine/run_engine.h"
#include "core/engine/win_app.h"
#include "designer/editors/device/block_limits.h"
#include "designer/editors/device/device_sheet.h"
#include "designer/editors/device/register_dialog.h"
#include "designer/editors/device/scan_block_dialog.h"
#include "designer/editors/device/upload_block_dialog.h"
#include "designer/editors/variables/variable_dialog.h"
#include "examples/simulator/simulator.h"
#include "tests/workbench/form_driver.h"

#include <QLabel>
#include <QTest>

namespace vexo {
namespace {

using namespace form;

const QStringList kProtocols = {"Modbus-RTU", "Modbus-TCP"};
const QString kModel = "JRX-12DC-DA-R";

class DeviceSheet : public testing::Test
{
protected:
    /// Presses a button of a list page, works the dialog that opens, and confirms it.
    void Work(const QWidget& page, const QString& button, const std::function<void(QDialog&)>& work)
    {
        prompter.dialogs.emplace_back([&](QDialog& dialog) {
            work(dialog);
            Click(dialog, "ok");
        });
        Click(page, button);
    }

    ScratchProgramFolder folder;
    ScriptedPrompter prompter;
    CProjectObj project;
};

TEST_F(DeviceSheet, ANewDeviceAndItsBatchOfVariablesRunLive)
{
    Simulator simulator;
    CVexoWinApp app;
    RunEngine engine(app, {.scanPeriodMs = 10, .takesUploads = true});
    engine.SetProject(std::make_unique<CProjectObj>());
    CProjectObj& plant = *engine.GetProject();

    auto device = std::make_unique<CVexoDeviceV2Obj>();
    CPropertyDevice sheet(*device, plant, app.GetProtocolNames());
    Type(sheet, "name", "PLC1");
    Click(sheet, "NET");
    Enter(sheet, "port", simulator.Listen());
    Pick(sheet, "protocol", "Modbus-TCP");
    Click(sheet, "specified speed");
    Pick(sheet, "period unit", "Millisecond");
    Work(Find(sheet, "scan page"), "add", [](QDialog& block) {
        Click(block, "AI");
        Pick(block, "module", "Ext.1");
        Pick(block, "address", "AI012");
        Enter(block, "count", 2);
    });
    Work(Find(sheet, "upload page"), "add", [](QDialog& block) {
        Type(block, "identification", "tank");
        Click(block, "analog flag");
        Enter(block, "analog flag address", 4);
        Enter(block, "analog flag count", 1);
    });
    EXPECT_EQ(Rows(Find(sheet, "scan page"), "grid"), QStringList({"01|I|0|0|8|0", "02|AI|1|1|2|0"}));
    EXPECT_EQ(Rows(Find(sheet, "upload page"), "grid"), QStringList{"01|tank|AF5,1"});
    ASSERT_TRUE(PressOk(sheet));
    EXPECT_EQ(device->GetParams().period, 100);
    ASSERT_TRUE(plant.AddDevice(std::move(device)));

    prompter.dialogs.emplace_back([this](QDialog& table) {
        Work(table, "batch add", [](QDialog&) {});
        Click(table, "ok");
    });
    ASSERT_TRUE(DefineVariables(plant));
    auto display = std::make_unique<CDrawDatabox>();  // only what is shown is polled
    display->SetVariable("PLC1_AI013");
    plant.AddViewer({400, 300})->GetEntityContainer().Add(std::move(display));

    simulator.Controller().Set(modbus::Table::InputRegisters, 10, 345);
    engine.StartRunning();
    EXPECT_TRUE(WaitFor([&] { return plant.GetVariableValue("PLC1_AI013") == 345; }));
    simulator.Send(UploadFrame(1, "tank", {{23, Hex("01 02")}}));
    EXPECT_TRUE(WaitFor([&] { return plant.GetVariableValue("PLC1_AF5_upload") == 258; }));
    EXPECT_EQ(prompter.Texts(), QStringList());
}

TEST_F(DeviceSheet, CancelChangesNothingAndOkKeepsWhatThePageShows)
{
    DEVICEPARAM odd{.name = QString(60, 'n'),
                    .address = 300,
                    .baudRate = 115200,
                    .protocol = "Other",
                    .model = "Unlisted",
                    .specifiedSpeed = true,
                    .period = 1.5F,
                    .timeout = 0};
    odd.extensions = {false, true};
    odd.extensions[20] = true;
    CVexoDeviceV2Obj& device = *project.AddDevice();
    device.SetParams(odd);
    device.SetParamPasswordSet("pw");
    project.SetModified(false);
    const QByteArray before = StoreRecord(project);

    CPropertyDevice cancelled(device, project, kProtocols);
    Type(cancelled, "name", "Other");
    EXPECT_EQ(Find<QLineEdit>(cancelled, "password").echoMode(), QLineEdit::Password);
    Type(cancelled, "password", "");
    Work(Find(cancelled, "scan page"), "add", [](QDialog&) {});
    Click(cancelled, "cancel");
    EXPECT_EQ(StoreRecord(project), before);

    // What the page cannot show passes through an OK that changed nothing.
    CPropertyDevice untouched(device, project, kProtocols);
    EXPECT_EQ(Find<QLineEdit>(untouched, "period").text(), "1.5");
    ASSERT_TRUE(PressOk(untouched));
    EXPECT_EQ(device.GetParams(), odd);

    // A change stores the use check as the controller's own flag, and no module beyond the eighth.
    CPropertyDevice edited(device, project, kProtocols);
    Enter(edited, "port", 7);
    ASSERT_TRUE(PressOk(edited));
    odd.port = 7;
    odd.extensions[0] = true;
    odd.extensions[20] = false;
    EXPECT_EQ(device.GetParams(), odd);
}

TEST_F(DeviceSheet, RefusesANewAddressThatARunRefusesButKeepsAStoredOne)
{
    CVexoDeviceV2Obj device;
    device.SetParams({.name = "Boiler"});
    CPropertyDevice sheet(device, project, kProtocols);
    Enter(sheet, "address", 0);
    EXPECT_FALSE(PressOk(sheet));
    EXPECT_EQ(prompter.Texts(),
              QStringList("Address 0 is the broadcast address, which every station would obey. "
                          "Enter an address from 1 to 255."));
    EXPECT_EQ(sheet.focusWidget(), &Find(sheet, "address"));
    // Each number is taken as typed, whole, and only OK refuses it.
    prompter.messages.clear();
    TypeKeys(sheet, "address", "256");
    TypeKeys(sheet, "port", "65536");
    TypeKeys(sheet, "time out", "3600001");
    for (const char* field : {"address", "port", "time out"}) {
        EXPECT_FALSE(PressOk(sheet));
        EXPECT_EQ(sheet.focusWidget(), &Find(sheet, field));
        Enter(sheet, field, 1);
    }
    EXPECT_EQ(
        prompter.Texts(),
        QStringList(
            {"Address 256 does not fit a frame, which carries 1 to 255. Enter an address from 1 to 255.",
             "Enter a port from 1 to 65535.", "Enter a time-out from 1 to 3600000 ms."}));
    ASSERT_TRUE(PressOk(sheet));
    EXPECT_EQ(device.GetParams().address, 1);

    // A project stored with such numbers opens and is edited as before; the run names the address.
    prompter.messages.clear();
    device.SetParams({.name = "Old", .address = 0, .port = 0, .timeout = 0});
    CPropertyDevice stored(device, project, kProtocols);
    Type(stored, "name", "Older");
    ASSERT_TRUE(PressOk(stored));
    EXPECT_EQ(device.GetParams().name, "Older");
    EXPECT_EQ(prompter.Texts(), QStringList());
}

TEST_F(DeviceSheet, APeriodIsShownAsStoredAndBroughtIntoRangeOnlyByANewUnit)
{
    const struct {
        PeriodUnit unit;
        float stored;
        const char* shown;
        const char* newUnit;
        float brought;
    } cases[] = {
        {PeriodUnit::Second, 1.5F, "1.5", "Minute", 1.5F},
        {PeriodUnit::Hour, 50, "50", "Hour", 10},
        {PeriodUnit::Second, 2.25F, "2.25", "Millisecond", 100},
        {PeriodUnit::Minute, 0.75F, "0.75", "Second", 1},
    };
    CVexoDeviceV2Obj& device = *project.AddDevice();
    for (const auto& c : cases) {
        device.SetParams({.specifiedSpeed = true, .period = c.stored, .periodUnit = c.unit});
        CPropertyDevice kept(device, project, kProtocols);
        EXPECT_EQ(Find<QLineEdit>(kept, "period").text(), c.shown) << c.stored;
        ASSERT_TRUE(PressOk(kept));
        EXPECT_EQ(device.GetParams().period, c.stored);

        CPropertyDevice sheet(device, project, kProtocols);
        Pick(sheet, "period unit", c.newUnit);
        ASSERT_TRUE(PressOk(sheet));
        EXPECT_EQ(device.GetParams().period, c.brought) << c.stored << " to " << c.newUnit;
    }
}

TEST_F(DeviceSheet, ChoosingTheSpeedAgainKeepsTheStoredPeriod)
{
    CVexoDeviceV2Obj& device = *project.AddDevice();
    device.SetParams({.specifiedSpeed = true, .period = 0.75F, .periodUnit = PeriodUnit::Minute});
    project.SetModified(false);
    const QByteArray before = StoreRecord(project);

    CPropertyDevice sheet(device, project, kProtocols);
    Click(sheet, "fastest speed");
    Click(sheet, "specified speed");
    EXPECT_EQ(Find<QLineEdit>(sheet, "period").text(), "0.75");
    EXPECT_EQ(Find<QComboBox>(sheet, "period unit").currentText(), "Minute");
    ASSERT_TRUE(PressOk(sheet));
    EXPECT_EQ(StoreRecord(project), before);
}

TEST_F(DeviceSheet, ThePeriodTakesDecimals)
{
    CVexoDeviceV2Obj device;
    CPropertyDevice sheet(device, project, kProtocols);
    auto& period = Find<QLineEdit>(sheet, "period");
    EXPECT_EQ(period.text(), "1") << "a new device has the least period in seconds";
    Click(sheet, "specified speed");
    EXPECT_EQ(period.text(), "1");
    period.selectAll();
    QTest::keyClicks(&period, "2.5");
    ASSERT_TRUE(PressOk(sheet));
    EXPECT_EQ(device.GetParams().period, 2.5F);
}

TEST_F(DeviceSheet, ChangingTheLinkKeepsWhatWasTypedAndOffersANewName)
{
    project.AddDevice()->SetParams({.name = "Other", .port = 502, .kind = kKindNet, .ipAddress = "10.0.0.1"});
    CVexoDeviceV2Obj& device = *project.AddDevice();
    const DEVICEPARAM before = device.GetParams();
    CPropertyDevice sheet(device, project, kProtocols);
    const auto portAfter = [&](const char* kind) {
        Click(sheet, kind);
        return Find<QSpinBox>(sheet, "port").value();
    };
    Enter(sheet, "port", 3);
    EXPECT_EQ(portAfter("NET"), 6365);
    Enter(sheet, "port", 502);
    Type(sheet, "ip address", "10.0.0");
    EXPECT_EQ(portAfter("RS485"), 3);
    EXPECT_EQ(portAfter("NET"), 502);

    EXPECT_FALSE(PressOk(sheet)) << "no IP address";
    Type(sheet, "ip address", "10.0.0.1");
    prompter.answers = {Answer::No};
    EXPECT_FALSE(PressOk(sheet)) << "the other device's place";
    EXPECT_EQ(device.GetParams(), before);

    Enter(sheet, "address", 2);
    prompter.answers = {Answer::Yes};
    ASSERT_TRUE(PressOk(sheet));
    EXPECT_EQ(device.GetCommunicationParameter(), "NET<>2,0,502,10.0.0.1<>Modbus-RTU");
    EXPECT_EQ(device.GetDeviceName(), FormatDeviceName(device.GetParams()));
}

TEST_F(DeviceSheet, EditAndDeleteActOnTheSelectedTwin)
{
    CVexoDeviceV2Obj& device = *project.AddDevice();
    const CDeviceDataObj twin({"M", 0, 0, 4, 0});
    device.SetDatas({twin, CDeviceDataObj(), twin, twin});
    CPropertyDevice sheet(device, project, kProtocols);
    const QWidget& page = Find(sheet, "scan page");

    Click(page, "delete");
    Find<TextGrid>(page, "grid").ChooseRow(2);
    Work(page, "edit", [](QDialog& block) { Pick(block, "priority", "Low"); });
    Find<TextGrid>(page, "grid").ChooseRow(3);
    prompter.answers = {Answer::Yes};
    Click(page, "delete");

    EXPECT_EQ(Rows(page, "grid"), QStringList({"01|M|0|0|4|0", "02|I|0|0|8|0", "03|M|0|0|4|2"}));
    EXPECT_EQ(prompter.Texts(), QStringList({"Must select one record", "Delete [M],[0],[0],[4],[0] ?"}));
}

TEST_F(DeviceSheet, AnotherAreaStartsAfreshAndAnOverrunKeepsTheDialogOpen)
{
    CChangeDeviceDataDlg dialog({"I", 2, 3, 12, 1}, kModel);
    Click(dialog, "Q");
    EXPECT_EQ(dialog.GetData(), (DEVICEDATAITEM{"Q", 0, 0, 10, 1}));
    EXPECT_FALSE(PressOk(dialog));
    Enter(dialog, "count", 4);
    EXPECT_TRUE(PressOk(dialog));
}

TEST_F(DeviceSheet, ACountIsTakenAsTypedAndOkRefusesANewOneOutOfRange)
{
    CChangeDeviceDataDlg dialog({"I", 0, 0, 4, 0}, kModel);
    for (const char* keys : {"20", "0"}) {
        prompter.messages.clear();
        TypeKeys(dialog, "count", keys);
        EXPECT_FALSE(PressOk(dialog)) << keys;
        EXPECT_EQ(prompter.Texts(), QStringList("Enter a count from 1 to 16.")) << keys;
    }
    TypeKeys(dialog, "count", "8");
    ASSERT_TRUE(PressOk(dialog));
    EXPECT_EQ(dialog.GetData().count, 8);

    CChangeDeviceDataDlg stored({"F", 0, 0, 600, 0}, "Unlisted");
    ASSERT_TRUE(PressOk(stored));
    EXPECT_EQ(stored.GetData().count, 600);
}

TEST_F(DeviceSheet, AnUploadRegisterIsTakenAsTypedAndOkRefusesOneOutOfRange)
{
    // A box that dropped the keys beyond its range made -1 an address of 1, and 600 a count of 60.
    const struct {
        const char* address;
        const char* count;
        QString refusal;
        const char* focus;
    } cases[] = {
        {"-1", "1", "An address is 0 or more.", "flag address"},
        {"0", "600", "The block overruns the area F: from this address there is room for 128.", "flag count"},
    };
    for (const auto& c : cases) {
        prompter.messages.clear();
        CDeviceDataUploadObj block;
        block.SetCommID("tank");
        CUploadDataDefineItemDialog dialog(block, kModel);
        Click(dialog, "flag");
        TypeKeys(dialog, "flag address", c.address);
        TypeKeys(dialog, "flag count", c.count);
        EXPECT_FALSE(PressOk(dialog)) << c.address;
        EXPECT_EQ(prompter.Texts(), QStringList(c.refusal));
        EXPECT_EQ(dialog.focusWidget(), &Find(dialog, c.focus)) << c.focus;
        // The items beside a run that cannot be are not named as if they could.
        EXPECT_EQ(Find<QLabel>(dialog, "flag items").text(), "") << c.count;
        TypeKeys(dialog, "flag address", "0");
        TypeKeys(dialog, "flag count", "8");
        EXPECT_EQ(Find<QLabel>(dialog, "flag items").text(), "F1 - F8");
    }
}

TEST_F(DeviceSheet, ASmallerModelIsRefusedUntilTheBlocksFitIt)
{
    CVexoDeviceV2Obj& device = *project.AddDevice();
    device.SetDatas({CDeviceDataObj({"M", 0, 0, 4, 0}), CDeviceDataObj({"Q", 0, 0, 4, 0})});
    CPropertyDevice sheet(device, project, kProtocols);
    Pick(sheet, "model type", "JRX-6");
    Pick(sheet, "model", "JRX-6AC-R");
    ASSERT_FALSE(PressOk(sheet));
    EXPECT_EQ(prompter.Texts(), QStringList{"[Q],[0],[0],[4],[0]: The block overruns the area Q: from this "
                                            "address there is room for 2."});

    Work(Find(sheet, "scan page"), "edit", [](QDialog& block) { Enter(block, "count", 2); });
    EXPECT_TRUE(PressOk(sheet));
    EXPECT_EQ(device.GetParams().model, "JRX-6AC-R");
}

TEST_F(DeviceSheet, BlocksMustFitTheirAreaAndOneReply)
{
    const struct {
        DEVICEDATAITEM block;
        QString model;
        bool fits;
    } cases[] = {
        {{"I", 0, 4, 4}, kModel, true},       {{"I", 0, 5, 4}, kModel, false},
        {{"Q", 8, 0, 4}, kModel, true},       {{"Q", 9, 0, 1}, kModel, false},
        {{"REG", 0, 448, 64}, kModel, true},  {{"REG", 0, 0, 65}, kModel, true},
        {{"REG", 0, 0, 66}, kModel, false},   {{"AQ", 0, 0, 1}, "KVZ-2", false},
        {{"F", 0, 200, 8}, "Unlisted", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindFault(c.block, c.model).isEmpty(), c.fits) << c.block.area << c.block.start;

    EXPECT_EQ(FindFault(GPRSCUSTOMREGISTER{true, 120, 8, 22}, kModel), "");
    EXPECT_NE(FindFault(GPRSCUSTOMREGISTER{true, 121, 8, 22}, kModel), "");
    EXPECT_NE(FindFault(GPRSCUSTOMREGISTER{true, 0, 0, 22}, kModel), "");
    // A record holds 260 bytes.
    EXPECT_TRUE(FitsOneFrame("ab", {GPRSCUSTOMREGISTER{true, 0, 123, 13}}));
    EXPECT_FALSE(FitsOneFrame("abc", {GPRSCUSTOMREGISTER{true, 0, 123, 13}}));
}

TEST_F(DeviceSheet, ARegistersAddressFollowsItsModule)
{
    const struct {
        const char* area;
        const char* module;
        const char* list;
        const char* item;
        int address;
    } cases[] = {
        {"I", nullptr, "item", "I:3", 2},
        {"I", "Ext.02", "item", "I:3", 23},
        {"AQ", "Ext.03", "item", "AQ:2", 13},
        {"AF", nullptr, "number", "AF256", 255},
    };
    for (const auto& c : cases) {
        CUploadDataDefineRegDialog dialog(*FindArea(QString(c.area)), 0, kModel);
        if (c.module) {
            Click(dialog, "extension");
            Pick(dialog, "module", c.module);
        }
        Pick(dialog, c.list, c.item);
        EXPECT_EQ(dialog.GetAddress(), c.address) << c.item;
    }
    EXPECT_EQ(CUploadDataDefineRegDialog(*FindArea(u"I"), 60000, kModel).GetAddress(), 60000);
}

}  // namespace
}  // namespace vexo
