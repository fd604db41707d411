#include "designer/remote/remote_link.h"

#include "core/engine/frame_window.h"
#include "core/engine/win_app.h"
#include "core/model/project.h"
#include "examples/plant/example_plant.h"
#include "examples/simulator/simulator.h"
#include "tests/support/test_support.h"

#include <QTcpSocket>

namespace vexo {
namespace {

/// A program in one of the modes, with the project of that file.
struct Station {
    Station(CommMode mode, const QString& projectFile)
    {
        app.SetCommMode(mode);
        auto project = std::make_unique<CProjectObj>();
        EXPECT_TRUE(project->Load(projectFile));
        frame.Engine().SetProject(std::move(project));
        QObject::connect(&frame.Engine(), &RunEngine::EventShown,
                         [this](const QString& text) { events << text; });
    }

    void Start(int port)
    {
        link.SetServer("127.0.0.1", port);
        frame.Engine().StartRunning();
    }
    double Level() { return frame.Engine().GetVariableValue("Level"); }
    QByteArray DeviceId() const { return frame.GetProject()->GetDeviceObjs()[0]->GetOnlyOneID().toUtf8(); }

    QStringList events;
    CVexoWinApp app;
    CVexoMDIFrameWnd frame{app, {.scanPeriodMs = 10}};
    RemoteLink link{frame.Engine()};
};

class RemoteModes : public testing::Test
{
protected:
    RemoteModes()
    {
        CProjectObj project;
        BuildExamplePlant(project, simulator.Listen());
        EXPECT_TRUE(project.Store(file));
    }

    void SetLevel(int level) { simulator.Controller().Set(modbus::Table::InputRegisters, 0, level); }

    ScratchProgramFolder folder;
    QString file = folder.Path("plant.vxpj");
    Simulator simulator;
};

TEST_F(RemoteModes, AClientShowsTheValuesEventsAndAlarmsOfItsServer)
{
    Station server(CommMode::Server, file);
    Station client(CommMode::Client, file);
    SetLevel(50);
    server.Start(0);
    ASSERT_TRUE(WaitFor([&] { return server.Level() == 50; }));
    client.Start(server.link.GetPort());
    ASSERT_TRUE(WaitFor([&] { return server.link.GetClientCount() == 1; }));

    SetLevel(91);
    ASSERT_TRUE(WaitFor([&] { return client.Level() == 91; }));
    EXPECT_TRUE(client.frame.GetProject()->GetAlarmEventObjs()[0]->GetProcessPosition());

    server.frame.Engine().AddEvent(kActionEvent, "Filter changed");
    EXPECT_TRUE(WaitFor([&] { return client.events.contains("Filter changed"); }));
    server.frame.Engine().AddEvent(kActionEvent, QString(300, 'x'));
    EXPECT_TRUE(WaitFor([&] { return client.events.contains(QString(244, 'x')); })) << "cut, not dropped";
}

TEST_F(RemoteModes, AServerTakesNoDataFromItsClients)
{
    Station server(CommMode::Server, file);
    server.Start(0);
    QTcpSocket stranger;
    stranger.connectToHost("127.0.0.1", server.link.GetPort());
    ASSERT_TRUE(WaitFor([&] { return server.link.GetClientCount() == 1; }));

    stranger.write("event&^&0&^&0&^&Forged");
    stranger.disconnectFromHost();
    ASSERT_TRUE(WaitFor([&] { return server.link.GetClientCount() == 0; }));
    server.frame.Engine().Scan();
    EXPECT_FALSE(server.events.contains("Forged"));
}

TEST_F(RemoteModes, MalformedAndOversizedPacketsAreDropped)
{
    Station client(CommMode::Client, file);
    client.frame.GetProject()->PrepareForComm();
    const QByteArray block = "&^&" + client.DeviceId() + "&^&Get,AI,0,0,4,0&^&";
    const struct {
        QByteArray packet;
        bool isTaken;
    } cases[] = {
        {"DEV_SCAN" + block + Hex("0007 0000 0000 0000"), true},
        {"dev_scan" + block, false},
        {"dev_scan&^&stranger&^&Get,AI,0,0,4,0&^&" + Hex("0008"), false},
        {"other" + block + Hex("0008"), false},
        {block + Hex("0008"), false},
        {"event&^&0&^&0&^&", false},
        {"event&^&&^&0&^&text", false},
        {"commstatus&^&" + QByteArray(257, 'x') + "&^&1&^&OK", false},
        {"action&^&id&^&0&^&1", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PacketInbox::Scan_CS(client.frame.Engine(), c.packet), c.isTaken) << c.packet.constData();
    EXPECT_EQ(client.Level(), 7);
    EXPECT_TRUE(client.events.isEmpty());
}

}  // namespace
}  // namespace vexo
