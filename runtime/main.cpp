#include "core/platform/end_signals.h"
#include "core/widgets/application.h"
#include "runtime/main_frame.h"
#include "runtime/runstage_app.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char* argv[])
{
    using namespace vexo;

    const QApplication application(argc, argv);
    SetUpApplication("vexoRunstage");
    const EndSignals ending;
    station::CVexoRunstageApp app(&ending);
    // The history keeps what waits for it, as at any other end.
    if (app.IsEnding())
        return EXIT_SUCCESS;
    const CommandLine commandLine = CVexoWinApp::InitInstance2(QApplication::arguments());
    station::CMainFrame frame(app, commandLine.projectFile);
    QObject::connect(&ending, &EndSignals::Received, &frame, &station::CMainFrame::EndFromOutside);
    frame.showMaximized();
    const int status = QApplication::exec();
    // A service manager learns that the station could not start its project.
    return frame.HasUnreadableProject() ? EXIT_FAILURE : status;
}
