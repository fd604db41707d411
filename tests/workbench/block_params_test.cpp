#include "core/dialogelements/block_param_element.h"
#include "core/engine/run_engine.h"
#include "core/engine/win_app.h"
#include "examples/simulator/simulator.h"
#include "tests/workbench/form_driver.h"
#include "workbench/block_params/all_params_dialog.h"
#include "workbench/block_params/element_page.h"

#include <QTest>
#include <QTreeWidget>

namespace vexo {
namespace {

using namespace form;

constexpr int kBlock = 4;

/// A project with one simulated controller, and the page of an element that is aimed at it.
class BlockParams : public testing::Test
{
protected:
    BlockParams()
    {
        simulator.Observe([this](const modbus::Frame& request) {
            writes += request.function == modbus::Function::SetParameter;
        });
        engine.SetProject(std::make_unique<CProjectObj>());
        device = engine.GetProject()->AddDevice();
        device->SetParams({.name = "PLC",
                           .port = simulator.Listen(),
                           .kind = kKindNet,
                           .protocol = "Modbus-TCP",
                           .specifiedSpeed = true,
                           .period = 1});
        screen = engine.GetProject()->AddViewer({400, 300});
        element = &Place();
        page = std::make_unique<CPropertyExtBlockParam>(engine);
    }

    CDiagramBlockParam& Place()
    {
        auto placed = std::make_unique<CDiagramBlockParam>();
        placed->SetBlockTypeNo(kBlock, 28, 0, device->GetOnlyOneID());
        return static_cast<CDiagramBlockParam&>(*screen->GetEntityContainer().Add(std::move(placed)));
    }

    /// A request that waits longer than the device's time-out before the link takes it fails, as it should.
    /// The start of a link may take that long on a loaded machine, so the tests wait for the link first.
    void StartRunning()
    {
        engine.StartRunning();
        const bool polls = !device->GetDatas().empty();
        ASSERT_TRUE(WaitFor([&] {
            return simulator.ConnectionCount() > 0 && (!polls || device->IsCommOK());
        })) << device->GetCommStatus().toStdString();
    }

    void Open(int type, int parameter)
    {
        StartRunning();
        element->SetBlockTypeNo(kBlock, type, parameter, device->GetOnlyOneID());
        page->SetRunning(true);
        page->SetEntity(element);
    }

    /// Presses the button and waits for the result.
    static QString Request(const QWidget& window, const QString& button)
    {
        Click(window, button);
        const auto& result = Find<QLineEdit>(window, "result");
        return WaitFor([&] { return !result.text().isEmpty(); }) ? result.text() : "no result";
    }

    /// Works a control of the value page.
    void Change(const QString& name, const QString& text)
    {
        const QWidget& values = Find(*page, "value page");
        if (values.findChild<QLineEdit*>(name))
            Type(values, name, text);
        else if (values.findChild<QComboBox*>(name))
            Pick(values, name, text);
        else
            Click(values, name);
    }

    /// What the value page shows: its texts and choices, then the names of the checked buttons.
    QString Shown() const
    {
        const QWidget& values = Find(*page, "value page");
        QStringList shown;
        for (const auto* edit : values.findChildren<QLineEdit*>())
            shown << edit->text();
        for (const auto* list : values.findChildren<QComboBox*>())
            shown << list->currentText();
        for (const auto* button : values.findChildren<QAbstractButton*>()) {
            if (button->isChecked())
                shown << button->objectName();
        }
        return shown.join('|');
    }

    ScratchProgramFolder folder;
    ScriptedPrompter prompter;
    std::atomic<int> writes = 0;
    Simulator simulator;
    CVexoWinApp app;
    RunEngine engine{app, {.scanPeriodMs = 10}};
    CVexoDeviceV2Obj* device;
    CVexoViewerObj* screen;
    CDiagramBlockParam* element;
    std::unique_ptr<CPropertyExtBlockParam> page;
};

TEST_F(BlockParams, EachPageReadsFromAndWritesToTheController)
{
    const struct {
        int type;
        int parameter;
        const char* held;
        const char* shown;
        const char* control;
        const char* entered;
        const char* written;
    } cases[] = {
        {16, 0, "12,75,1", "12|75|Seconds (s:1/100s)", "time base", "Minutes (m:s)", "12,0,2"},
        {29, 1, "5000,30,2", "5000|30|Hours (h:m)", "time 1", "99999", "99999,30,2"},
        {34, 0, "3", "3", "value", "8", "8"},
        {28, 2, "70000", "70000", "value", "99999999", "99999999"},
        {53, 3, "65535", "-1", "value", "-32768", "-32768"},
        {32, 0, "1", "choice 1", "choice 0", "", "0"},
        {10, 0, "1", "choice 0", "choice 1", "", "0"},
        {55, 2, "2.500000", "2.5", "gain", "1.5", "1.500010"},
        {26, 0, "7,30,0", "7|30", "disable", "", "7,30,1"},
        {26, 6, "Sunday,Monday,Friday", "monday|friday|sunday", "sunday", "", ",Monday,Friday"},
        {27, 1, "12,24,1", "12|24|monthly", "day", "31", "12,31,1"},
        {27, 2, "2020,2030,0", "2020|2030", "off year", "2099", "2020,2099,0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", parameter " << c.parameter);
        simulator.Controller().SetParameter(kBlock, c.type, c.parameter, c.held);
        Open(c.type, c.parameter);
        EXPECT_EQ(Request(*page, "get"), "OK");
        EXPECT_EQ(Shown(), c.shown);
        Change(c.control, c.entered);
        EXPECT_EQ(Find<QLineEdit>(*page, "result").text(), "") << "nothing has confirmed this value";
        EXPECT_EQ(Request(*page, "set"), "OK");
        EXPECT_EQ(simulator.Controller().Parameter(kBlock, c.type, c.parameter), c.written);
    }
    EXPECT_EQ(prompter.Texts(), QStringList());
}

TEST_F(BlockParams, AValueThatFailsItsCheckIsNotSent)
{
    const struct {
        int type;
        int parameter;
        const char* control;
        const char* entered;
        const char* message;
    } cases[] = {
        {26, 0, "hour", "25", "Data range: 0<=hour<=23, 0<=minute<=59"},
        {53, 0, "value", "65535", "Data range: -32768<=value<=32767"},
        {28, 0, "value", "12x", "Data range: 0<=value<=99999999"},
        {28, 0, "value", "1.5", "Data range: 0<=value<=99999999"},
        {55, 3, "time 2", "60", "Data range: 0<=time1<=99, 0<=time2<=59"},
        {55, 2, "gain", "100", "Data range: 0<=gain<=99.99"},
    };
    for (const auto& c : cases) {
        prompter.messages.clear();
        Open(c.type, c.parameter);
        Change(c.control, c.entered);
        EXPECT_EQ(Request(*page, "set"), "ERROR");
        EXPECT_EQ(prompter.Texts(), QStringList({c.message, "The parameters is empty!"}));
        EXPECT_FALSE(page->Validate());
    }
    Open(26, 6);
    EXPECT_EQ(Request(*page, "set"), "ERROR") << "no day is checked";
    EXPECT_EQ(writes, 0);
}

TEST_F(BlockParams, AWriteNeedsTheControllersPasswordInAnyCase)
{
    simulator.Controller().SetPassword("Ab12");
    const auto typePassword = [this](const char* password) {
        prompter.dialogs.emplace_back([password](QDialog& dialog) {
            EXPECT_EQ(Find<QLineEdit>(dialog, "password").echoMode(), QLineEdit::Password);
            Type(dialog, "password", password);
            Click(dialog, "ok");
        });
    };
    Open(28, 0);
    EXPECT_EQ(Request(*page, "set"), "ERROR") << "cancelled";
    typePassword("Ab13");
    EXPECT_EQ(Request(*page, "set"), "ERROR");
    EXPECT_EQ(prompter.Texts(), QStringList({"Password error!", "Password error!"}));
    EXPECT_EQ(writes, 0);

    typePassword("aB12");
    EXPECT_EQ(Request(*page, "set"), "OK");
    device->SetParamPasswordSet("AB12");
    EXPECT_EQ(Request(*page, "set"), "OK");
    EXPECT_EQ(writes, 2);
}

TEST_F(BlockParams, OnlyAConfirmedWriteShowsOk)
{
    Open(28, 0);
    engine.SetWritePermission([] { return false; });
    EXPECT_EQ(Request(*page, "set"), "ERROR");
    engine.SetWritePermission({});

    simulator.Controller().SetPassword("1234");
    prompter.dialogs.emplace_back([this](QDialog& dialog) {
        simulator.SetPowered(false);
        Type(dialog, "password", "1234");
        Click(dialog, "ok");
    });
    EXPECT_EQ(Request(*page, "set"), "ERROR");
    EXPECT_EQ(Request(*page, "get"), "ERROR");
    engine.StopRunning();
    EXPECT_EQ(Request(*page, "set"), "ERROR");
    EXPECT_EQ(prompter.Texts(),
              QStringList({"Block parameter set failed!", "Get parameter password failed!"}));
    EXPECT_EQ(writes, 0);
}

TEST_F(BlockParams, ARefusalShowsItsCodeAndSilenceAPlainError)
{
    device->SetDatas({});  // so that no poll takes the faults
    simulator.InjectFault(Fault::Refusal);
    simulator.InjectFault(Fault::Silence, 10);
    Open(28, 0);
    EXPECT_EQ(Request(*page, "get"), "ERROR--4");
    EXPECT_EQ(Request(*page, "get"), "ERROR");
}

TEST_F(BlockParams, TheSheetStaysOpenForAValueThatIsNotYetWritten)
{
    Open(26, 0);
    prompter.dialogs.emplace_back([](QDialog& sheet) {
        Click(sheet, "disable");
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape})
            QTest::keyClick(&Find(sheet, "disable"), key);
        ASSERT_TRUE(sheet.isVisible());

        Click(sheet, "set");
        ASSERT_FALSE(PressOk(sheet));
        EXPECT_TRUE(WaitFor([&] { return Find<QLineEdit>(sheet, "result").text() == "OK"; }));
        Click(sheet, "ok");
    });
    EXPECT_TRUE(ShowBlockParamSheet(engine, *element));
    EXPECT_EQ(writes, 1);
}

TEST_F(BlockParams, ThePageAimsAndNamesItsElement)
{
    element->SetBlockTypeNo(kBlock, 26, 8, "a device that is gone");
    element->SetCaption("[B005][Weekly Timer][9] heating");
    element->GetBlockParamDataStruct().time = {500, 500, 0};
    const QByteArray before = StoreRecord(*element);
    page->SetEntity(element);
    EXPECT_FALSE(Find(*page, "set").isEnabled());
    page->OnOKSub(true);
    EXPECT_EQ(StoreRecord(*element), before);

    Pick(*page, "device", "PLC");
    Pick(*page, "block", "B001");
    Pick(*page, "block type", "On-Delay");
    Change("time 1", "42");
    EXPECT_EQ(StoreRecord(*element), before);
    prompter.answers = {Answer::Yes};
    ASSERT_TRUE(page->Validate());
    page->OnOKSub(true);
    EXPECT_EQ(element->GetBlockTypeNo(), (BlockAddress{0, 16, 0, device->GetOnlyOneID()}));
    EXPECT_EQ(element->GetCaption(), "[B001][On-Delay][1]");
    EXPECT_EQ(element->GetBlockParamDataStruct().time, (BLOCKPARAM_DATA_TIME{42, 0, 1}));
}

TEST_F(BlockParams, TheListOfAllElementsNeverShowsOneReplyOnAnothersPage)
{
    Place().SetBlockTypeNo(kBlock, 28, 1, device->GetOnlyOneID());
    simulator.Controller().SetParameter(kBlock, 28, 0, "111");
    simulator.Controller().SetParameter(kBlock, 28, 1, "222");
    StartRunning();
    CPropertyExtBlockParamAll dialog(engine);
    EXPECT_FALSE(Find(dialog, "block type").isEnabled());

    Click(dialog, "get");
    auto& tree = Find<QTreeWidget>(dialog, "elements");
    tree.setCurrentItem(tree.topLevelItem(1));
    EXPECT_EQ(Request(dialog, "get"), "OK");
    EXPECT_EQ(Find<QLineEdit>(dialog, "value").text(), "222");
}

}  // namespace
}  // namespace vexo
