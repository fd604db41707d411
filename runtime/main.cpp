#include "core/platform/application.h"
#include "runtime/main_frame.h"
#include "runtime/runstage_app.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    using namespace vexo;

    const QApplication application(argc, argv);
    SetUpApplication("vexoRunstage");
    station::CVexoRunstageApp app;
    const CommandLine commandLine = CVexoWinApp::InitInstance2(QApplication::arguments());
    station::CMainFrame frame(app, commandLine.projectFile);
    frame.showMaximized();
    return QApplication::exec();
}
