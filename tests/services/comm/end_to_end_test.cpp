#include "core/device/device.h"
#include "examples/simulator/simulator.h"
#include "tests/services/comm/comm_run.h"

namespace vexo {
namespace {

using modbus::Table;

/// A device object, the binding, the real library and a simulated controller, wired as the engine wires them.
class DeviceToController : public testing::Test
{
protected:
    void SetUp() override
    {
        DEVICEPARAM params;
        params.kind = kKindNet;
        params.protocol = "Modbus-TCP";
        params.port = m_simulator.Listen();
        // This is 127.0.0.1, written so that the link text does not fit into a record.
        params.useDomain = true;
        params.domainName = "0x0000007f.0x00000000.0x00000000.0x00000001";
        params.timeout = kPatientMs;
        m_device.SetParams(params);
    }

    void Start(const std::vector<DEVICEDATAITEM>& definitions)
    {
        m_device.SetDatas(std::vector<CDeviceDataObj>(definitions.begin(), definitions.end()));
        m_device.InitInstance();

        const QString& link = m_device.GetCommunicationParameter();
        for (int i = 0; i < m_device.GetCommandCount(); ++i) {
            if (const QString command = m_device.GetCommand(i); !command.isEmpty())
                m_run.library.AddCommand(link, command);
        }
        m_run.library.SetCommUserParams(link, m_device.GetParams());
        m_run.library.Start();
    }

    bool Shows(const QString& item, double value, ItemSource source = ItemSource::Scan)
    {
        return WaitFor([&] {
            for (const SHAREMEMORYDATA& record : m_run.Fetch()) {
                if (record.kind != RecordKind::CommandReply)
                    m_device.UpdateData(record);
            }
            return m_device.GetValue(item, source) == value;
        });
    }

    void Write(const QString& item, const QString& value)
    {
        const QString command = m_device.FormatActionCommand(item, value, false);
        EXPECT_EQ(m_run.library.AddCommand_Once(m_device.GetCommunicationParameter(), command, {}), 1)
            << command;
    }

    Simulator m_simulator;
    CommRun m_run;
    CVexoDeviceV2Obj m_device;
};

TEST_F(DeviceToController, ItemsFollowTheControllerThroughWritesAndAPowerCut)
{
    SimulatedController& controller = m_simulator.Controller();
    controller.Set(Table::DiscreteInputs, 2, 1);
    controller.Set(Table::InputRegisters, 9, -273);
    Start({{"I", 0, 0, 8}, {"Q", 0, 0, 4}, {"AI", 1, 0, 2}, {"REG", 0, 100, 2}, {"COMMSTATUS", 0, 0, 1}});
    ASSERT_TRUE(Shows("COMMSTATUS", 1));
    EXPECT_TRUE(Shows("I003", 1));
    EXPECT_TRUE(Shows("AI012", -273));

    Write("Q002", "1");
    Write("REG101", "-1234567");
    EXPECT_TRUE(Shows("Q002", 1));
    EXPECT_TRUE(Shows("REG101", -1234567));
    EXPECT_EQ(controller.Get(Table::Coils, 1), 1);

    m_simulator.SetPowered(false);
    ASSERT_TRUE(Shows("COMMSTATUS", 0));
    EXPECT_EQ(m_device.GetValue("AI012"), 0);
    m_simulator.SetPowered(true);
    EXPECT_TRUE(Shows("AI012", -273));
    EXPECT_TRUE(Shows("COMMSTATUS", 1));
}

TEST_F(DeviceToController, ADeviceThatIsNeverPolledTakesUploads)
{
    constexpr std::uint8_t kAnalogInputs = 11;
    CDeviceDataUploadObj block;
    block.SetCommID("ST01");
    block.SetData({GPRSCUSTOMREGISTER{true, 0, 2, kAnalogInputs}});
    m_device.SetDatas_Upload({block});
    Start({{"COMMSTATUS", 0, 0, 1}});

    ASSERT_TRUE(WaitFor([&] { return m_simulator.ConnectionCount() == 1; }));
    m_simulator.Send(UploadFrame(1, "ST01", {{kAnalogInputs, Hex("00 07 FF FE")}}));
    EXPECT_TRUE(Shows("AI002", -2, ItemSource::Upload));
    EXPECT_TRUE(Shows("COMMSTATUS", 1));
}

}  // namespace
}  // namespace vexo
