#include "core/platform/application.h"
#include "designer/shell/draftor_app.h"
#include "designer/shell/main_frame.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    using namespace vexo;

    const QApplication application(argc, argv);
    SetUpApplication("vexoDraftor");
    designer::CVexoDraftorApp app;
    if (CommandLine::Parse(QApplication::arguments()).embedded) {
        const designer::CMainFrame hidden(app);
        return QApplication::exec();
    }

    const CommandLine commandLine = CVexoWinApp::InitInstance2(QApplication::arguments());
    designer::CMainFrame frame(app, commandLine.projectFile);
    frame.showMaximized();
    return QApplication::exec();
}
