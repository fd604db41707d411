#include "core/platform/end_signals.h"
#include "core/widgets/application.h"
#include "designer/shell/draftor_app.h"
#include "designer/shell/main_frame.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    using namespace vexo;

    const QApplication application(argc, argv);
    SetUpApplication("vexoDraftor");
    const EndSignals ending;
    designer::CVexoDraftorApp app;
    if (CommandLine::Parse(QApplication::arguments()).embedded) {
        designer::CMainFrame hidden(app);
        QObject::connect(&ending, &EndSignals::Received, &hidden, &designer::CMainFrame::EndFromOutside);
        return QApplication::exec();
    }

    const CommandLine commandLine = CVexoWinApp::InitInstance2(QApplication::arguments());
    designer::CMainFrame frame(app, commandLine.projectFile);
    QObject::connect(&ending, &EndSignals::Received, &frame, &designer::CMainFrame::EndFromOutside);
    frame.showMaximized();
    return QApplication::exec();
}
