#include "runtime/runstage_app.h"

#include "core/platform/end_signals.h"
#include "core/platform/paths.h"
#include "core/platform/prompts.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFile>
#include <QProgressDialog>
#include <QTimer>

#include <future>

namespace vexo::station {
namespace {

using namespace std::chrono_literals;

/// An opening that takes no longer than this shows no window.
constexpr auto kQuietOpening = 500ms;

}  // namespace

CVexoRunstageApp::CVexoRunstageApp(const EndSignals* ending)
{
    QMetaObject::Connection endingStart;
    if (ending) {
        endingStart = QObject::connect(ending, &EndSignals::Received, [this] {
            m_isEnding = true;
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
    }
    if (!OpenHistory() && !m_isEnding)
        ShowInformation(QObject::tr("Please make sure the \"MySQL\" service is running!"));
    QObject::disconnect(endingStart);
}

bool CVexoRunstageApp::OpenHistory()
{
    const bool delivers = QFile::exists(ProgramPath("Project/Data/history-waiting.db"));
    // Off this thread, so that the window is drawn and an ending signal is heard meanwhile.
    std::future<bool> opened = std::async(std::launch::async, [this] { return IsDatabaseServiceRuning(); });
    if (opened.wait_for(kQuietOpening) == std::future_status::ready)
        return opened.get();
    QProgressDialog progress(delivers
                                 ? QObject::tr("Opening the history database: the rows that waited for it "
                                               "at the last end are being delivered...")
                                 : QObject::tr("Opening the history database..."),
                             {}, 0, 0);
    progress.setObjectName("history opening");
    progress.setWindowTitle(QApplication::applicationName());
    progress.setCancelButton(nullptr);
    progress.setMinimumDuration(0);
    progress.show();
    QEventLoop waiting;
    QTimer look;
    look.callOnTimeout([&] {
        if (opened.wait_for(0s) == std::future_status::ready)
            waiting.quit();
    });
    look.start(50ms);
    waiting.exec();
    return opened.get();
}

}  // namespace vexo::station
