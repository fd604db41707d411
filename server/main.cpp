#include "core/platform/end_signals.h"
#include "core/platform/net_server.h"
#include "core/platform/pipes.h"
#include "core/widgets/application.h"
#include "server/server_app.h"
#include "server/window/main_frame.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    using namespace vexo;

    const QApplication application(argc, argv);
    SetUpApplication(kNetServerProgram, "relay");
    const EndSignals ending;
    NamedMutex onlyInstance("VEXORELAYD");
    if (!onlyInstance.TryLock()) {
        // Started from the desktop, or by a designer while a station has started one, it has no terminal:
        // the server that runs says it in its log.
        std::fprintf(stderr, "%s already runs for this user, so this one ends. Its log names this start.\n",
                     kNetServerProgram);
        WriteToPipe(kServerLogPipe, QString("a second %1 (process %2) was started and has ended, as this one "
                                            "runs\r\n")
                                        .arg(kNetServerProgram)
                                        .arg(QCoreApplication::applicationPid()));
        return EXIT_FAILURE;
    }

    CVexoRelaydApp app;
    server::CMainFrame frame(app);
    QApplication::setQuitOnLastWindowClosed(false);  // it may live in the tray
    QObject::connect(&frame, &server::CMainFrame::Exited, [] { QApplication::exit(); });
    QObject::connect(&ending, &EndSignals::Received, &frame, &server::CMainFrame::EndFromOutside);
    QTimer::singleShot(0, &frame, [&] { frame.Launch(QApplication::arguments().value(1)); });
    return QApplication::exec();
}
