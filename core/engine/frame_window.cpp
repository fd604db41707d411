#include "core/engine/frame_window.h"

#include "core/engine/win_app.h"
#include "core/model/project.h"
#include "core/platform/net_server.h"
#include "core/platform/text.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QScopedValueRollback>

#include <cstdlib>
#include <utility>

namespace vexo {
namespace {

/// Lets the window appear before anything slow or modal begins.
constexpr int kInitDelayMs = 10;

}  // namespace

CVexoMDIFrameWnd::CVexoMDIFrameWnd(CVexoWinApp& app, RunEngine::Options options)
    : m_engine(app, options)
{
    QTimer::singleShot(kInitDelayMs, this, [this] { Init(); });
}

void CVexoMDIFrameWnd::Init()
{
    m_engine.Init();
}

CViewerObj* CVexoMDIFrameWnd::SetViewName(int id, const QString& oldName, const QString& newName, QSize size)
{
    CViewerObj* screen = m_engine.Project().GetViewObjByID(id);
    if (!screen)
        return nullptr;
    screen->SetSize(size);
    if (EqualsNoCase(screen->GetName(), oldName))
        screen->SetViewerParams(newName, screen->GetKind());
    GetProject()->SetModified(true);
    return screen;
}

void CVexoMDIFrameWnd::ExitSystem()
{
    const QScopedValueRollback exiting(m_isExiting, true);
    close();
}

void CVexoMDIFrameWnd::EndFromOutside()
{
    // Keeping the work may show why it failed. A request that comes meanwhile, or after the end, changes
    // nothing.
    if (std::exchange(m_isEndingFromOutside, true))
        return;
    if (!KeepWorkUnasked()) {
        m_isEndingFromOutside = false;
        return;
    }
    ExitSystem();
    QCoreApplication::exit(EXIT_SUCCESS);
}

void CVexoMDIFrameWnd::closeEvent(QCloseEvent* event)
{
    if (!m_isExiting && !CanClose()) {
        event->ignore();
        return;
    }
    m_engine.StopRunning();
    CVexoWinApp::Notify_vexoRelayd(kNetServerExitWord);
    event->accept();
}

}  // namespace vexo
