#include "server/window/document_area.h"

#include "core/platform/prompts.h"
#include "core/platform/registry.h"
#include "server/server_app.h"
#include "server/window/log_document.h"
#include "server/window/log_view.h"
#include "server/window/topology_view.h"

#include <QFileInfo>
#include <QMdiSubWindow>
#include <QPrintDialog>
#include <QPrinter>

namespace vexo {
namespace {

constexpr int kDrainPeriodMs = 10;
/// A backlog is taken in parts, so that the window keeps answering.
constexpr int kMaxTextsPerDrain = 500;

constexpr int kRecentFileCount = 4;
constexpr char kRecentFilesKey[] = R"(Software\vexoRelayd\Recent File List)";

QString RecentFileValue(qsizetype index)
{
    return "File" + QString::number(index + 1);
}

void RememberFile(const QString& path)
{
    QStringList files = DocumentArea::RecentFiles();
    files.prepend(QFileInfo(path).absoluteFilePath());
    files.removeDuplicates();

    CRegistry::CreateKey(RegistryRoot::CurrentUser, kRecentFilesKey);
    CRegistry key(RegistryRoot::CurrentUser, kRecentFilesKey);
    for (qsizetype index = 0; index < files.size() && index < kRecentFileCount; ++index)
        key.WriteString(RecentFileValue(index), files[index]);
}

QString NumberedTitle(int number)
{
    return "ComData" + QString::number(number);
}

}  // namespace

DocumentArea::DocumentArea(CVexoRelaydApp& app)
    : m_app(app)
{
    setObjectName("documents");
    m_drainTimer.setInterval(kDrainPeriodMs);
    connect(&m_drainTimer, &QTimer::timeout, this, &DocumentArea::DrainLog);
    connect(this, &QMdiArea::subWindowActivated, this, &DocumentArea::RegisterLogView);
}

DocumentArea::~DocumentArea()
{
    blockSignals(true);  // windows are activated in turn as they go
}

void DocumentArea::NewTopology()
{
    Add(new CGraphServerView(m_app, NumberedTitle(++m_windowCount)));
}

void DocumentArea::NewLog()
{
    AddLog(new CSampleView(NumberedTitle(++m_windowCount)));
}

void DocumentArea::OpenLog(const QString& path)
{
    auto log = std::make_unique<CSampleView>(NumberedTitle(++m_windowCount));
    if (!log->Document().Open(path))
        return;
    RememberFile(path);
    AddLog(log.release());
}

CSampleView* DocumentArea::CurrentLog() const
{
    const QMdiSubWindow* window = currentSubWindow();
    return window ? qobject_cast<CSampleView*>(window->widget()) : nullptr;
}

void DocumentArea::PrintCurrent()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (!RunDialog(dialog) || !currentSubWindow())
        return;
    if (const CSampleView* log = CurrentLog())
        log->print(&printer);
    else if (const auto* view = qobject_cast<CGraphServerView*>(currentSubWindow()->widget()))
        view->Print(printer);
    if (printer.printerState() == QPrinter::Error)
        ShowError("Printing failed.", "ERR");
}

bool DocumentArea::SaveAllModified()
{
    return std::ranges::all_of(findChildren<CSampleView*>(), &CSampleView::SaveModified);
}

QStringList DocumentArea::RecentFiles()
{
    CRegistry key(RegistryRoot::CurrentUser, kRecentFilesKey);
    QStringList files;
    for (int index = 0; index < kRecentFileCount; ++index) {
        if (const std::optional<QString> path = key.ReadString(RecentFileValue(index)))
            files.append(*path);
    }
    return files;
}

void DocumentArea::AddLog(CSampleView* log)
{
    connect(log, &CSampleView::Saved, this, RememberFile);
    Add(log);
}

void DocumentArea::Add(QWidget* view)
{
    const bool fillsArea = !currentSubWindow() || currentSubWindow()->isMaximized();
    QMdiSubWindow* window = addSubWindow(view);
    window->setObjectName(view->objectName() + " window");
    window->setWindowIcon(view->windowIcon());
    window->resize(size() * 2 / 3);
    if (fillsArea)
        window->showMaximized();
    else
        window->show();
    setActiveSubWindow(window);
}

void DocumentArea::RegisterLogView()
{
    if (CSampleView* log = CurrentLog()) {
        m_logView = log;
        m_drainTimer.start();
    }
}

void DocumentArea::DrainLog()
{
    if (m_logView)
        m_logView->AddLines(m_app.Log().DrainLog(kMaxTextsPerDrain));
    else
        m_drainTimer.stop();
}

}  // namespace vexo
