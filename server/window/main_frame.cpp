#include "server/window/main_frame.h"

#include "core/controls/header_band.h"
#include "core/controls/tray_icon.h"
#include "core/platform/application.h"
#include "core/platform/pipes.h"
#include "core/widgets/window_placement.h"
#include "server/server_app.h"
#include "server/window/dialogs.h"
#include "server/window/document_area.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QVBoxLayout>

namespace vexo::server {

CMainFrame::CMainFrame(CVexoRelaydApp& app)
    : m_app(app)
    , m_band(new CHeaderToolbar)
    , m_documents(new DocumentArea(app))
    , m_tray(new CTrayIcon(Icon("relay"), kNetServerProgram,
                           {{QSystemTrayIcon::DoubleClick, [this] { ShowFrame(); }}}, this))
    , m_exitPipe(new PipeServer(this))
    , m_logPipe(new PipeServer(this))
{
    setObjectName("server");
    setWindowTitle(kNetServerProgram);
    PlaceFirstWindow(*this, {1100, 760});

    auto* centre = new QWidget;
    centre->setObjectName("centre");
    auto* layout = new QVBoxLayout(centre);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(m_band);
    layout->addWidget(m_documents);
    setCentralWidget(centre);
    CreateHeaderBand();
    CreateCommands();

    connect(&app, &CVexoRelaydApp::StateChanged, this, &CMainFrame::FollowRelay);
    connect(m_documents, &QMdiArea::subWindowActivated, this, &CMainFrame::UpdateCommands);
    m_exitPipe->setObjectName("exit pipe");
    m_logPipe->setObjectName("log pipe");
    connect(m_exitPipe, &PipeServer::TextReceived, this, &CMainFrame::ExitWordCheck);
    connect(m_logPipe, &PipeServer::TextReceived, this,
            [this](const QString& text) { m_app.Log().TraceText(text.toUtf8()); });
    FollowRelay();
}

CMainFrame::~CMainFrame()
{
    m_documents->disconnect(this);
}

void CMainFrame::Launch(const QString& logFile)
{
    if (!m_exitPipe->Listen(kNetServerExitPipe))
        qWarning("The exit pipe cannot be created: the server will not end with the designer.");
    if (!m_logPipe->Listen(kServerLogPipe))
        qWarning("The log pipe cannot be created: a second start of the server will not be logged.");

    const bool isManual = GetNetServerRunType() == NetServerRunType::Manual;
    const bool isInTray = m_tray->AddIcon();
    if (isManual || !isInTray)
        show();
    if (logFile.isEmpty())
        m_documents->NewTopology();
    else
        m_documents->OpenLog(logFile);

    CheckNetCard(m_app.Settings(), CPalisandrumDLL().GetNetCardInfo(), this);
    if (!isManual && !m_hasExited)
        m_app.Start();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // Refusing to close would hold up the user's logout.
    if (QSystemTrayIcon::isSystemTrayAvailable() && !qGuiApp->isSavingSession()) {
        event->ignore();
        hide();
        return;
    }
    event->setAccepted(m_hasExited || Exit());
}

void CMainFrame::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized() &&
        QSystemTrayIcon::isSystemTrayAvailable())
        QTimer::singleShot(0, this, &QWidget::hide);
}

void CMainFrame::CreateHeaderBand()
{
    m_band->setObjectName("header band");
    m_band->SetDrawRect({0, 0, 0, 50});
    m_band->SetGradient(true);
    m_band->SetGradientStartColor(Rgb(0, 255, 123));
    m_band->SetGradientEndColor(kBlack);
    m_band->SetFont("Arial");
    m_band->SetFontSize(140);
    m_band->SetTextCol(kWhite);
    m_band->SetTextShadowCol(Rgb(25, 25, 25));
    m_band->SetPlaceMent(Qt::AlignHCenter);
}

void CMainFrame::FollowRelay()
{
    m_band->SetWindowText(m_app.HeaderText());
    UpdateCommands();
}

void CMainFrame::ShowFrame()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void CMainFrame::ExitWordCheck(const QString& text)
{
    if (text.contains(kNetServerExitWord) && GetNetServerRunType() == NetServerRunType::WithScada)
        ExitUnasked();
}

bool CMainFrame::Exit()
{
    if (!m_documents->SaveAllModified())
        return false;
    ExitUnasked();
    return true;
}

void CMainFrame::ExitUnasked()
{
    m_hasExited = true;
    m_app.Stop();
    emit Exited();
}

}  // namespace vexo::server
