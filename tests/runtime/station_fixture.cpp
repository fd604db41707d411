#include "tests/runtime/station_fixture.h"

#include "core/diagram/canvas/flowchart_editor.h"
#include "examples/plant/example_plant.h"
#include "package/converter/prismaturnelle_dll.h"
#include "workbench/shell/screen_view.h"
#include "workbench/users/privileges.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace vexo::station {

InstalledPlant::InstalledPlant()
{
    m_tank.Advance({});
    QFile::remove(m_folder.Path("vexoRunstage_device.ini"));  // someone may have used the built station
    m_folder.Write("vexoRunstage.ini", "[Default]\nProject=plant.bin\n");
    Publish();
}

void InstalledPlant::Publish(const std::function<void(CProjectObj&)>& change)
{
    CProjectObj project;
    BuildExamplePlant(project, m_port);
    UserList users = CloneUsers(project.GetUserObjs());
    users.emplace_back(std::make_unique<CUserObj>())->SetUser("Walt", "look", UserLevel::Watcher);
    project.SetUserObjs(std::move(users));
    if (change)
        change(project);

    QDir().mkpath(m_folder.Path("Project"));
    const QString source = m_folder.Path("Project/plant.vxpj");
    ASSERT_TRUE(project.Store(source));
    ASSERT_EQ(CPrismaturnelleDll().ConvertToBin(source), m_folder.Path("Project/plant.bin"));
}

bool InstalledPlant::IsPumpOn()
{
    return m_simulator.Controller().Get(modbus::Table::Coils, 0) != 0;
}

void ListenedApp::AddAlarm(const CDiagramEntity& element)
{
    sounding.insert(&element);
    CVexoRunstageApp::AddAlarm(element);
}

void ListenedApp::RemoveAlarm(const CDiagramEntity* element)
{
    if (element)
        sounding.erase(element);
    else
        sounding.clear();
    CVexoRunstageApp::RemoveAlarm(element);
}

void Station::Launch(const QString& projectFile)
{
    m_frame.reset();
    m_app.reset();
    m_app = std::make_unique<ListenedApp>();
    m_frame = std::make_unique<CMainFrame>(*m_app, projectFile);
    m_frame->show();
    ASSERT_TRUE(WaitFor([this] { return m_frame->GetProject() || !m_frame->isVisible(); }));
}

void Station::RunAs(const QString& user, const QString& password)
{
    WillEnter(user, password);
    Launch();
    Command("start").trigger();
    ASSERT_TRUE(WaitFor([this] { return m_frame->Engine().Project().GetArrivedValue("Speed").has_value(); }));
}

void Station::WillEnter(const QString& user, const QString& password)
{
    m_prompter.dialogs.push_back([user, password](QDialog& dialog) {
        form::Choose(dialog, "user", user);
        form::Type(dialog, "password", password);
        form::Click(dialog, "ok");
    });
}

QWidget& Station::Canvas() const
{
    return *m_frame->GetActiveScreen()->GetCanvas().viewport();
}

void Station::ClickAt(QPoint point, Qt::MouseButton button) const
{
    QTest::mouseClick(&Canvas(), button, {}, point);
}

CDiagramEntity& Station::ElementAt(QPoint point) const
{
    return *m_frame->GetActiveScreen()->GetCanvas().GetObjectByPoint(point);
}

}  // namespace vexo::station
