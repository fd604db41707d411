#include "unpackers/explorer/main_form.h"

#include "core/platform/prompts.h"
#include "package/tools/dropped_files.h"
#include "unpackers/explorer/extract_dialog.h"
#include "unpackers/explorer/file_list.h"
#include "unpackers/explorer/lang_unit.h"
#include "unpackers/explorer/log_pane.h"
#include "unpackers/explorer/recent_files.h"

#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QToolBar>

namespace vexo {

TFrmMain::TFrmMain(const StringTable& texts)
    : m_texts(texts)
    , m_settings(ExplorerSettings::Load())
    , m_client(texts)
    , m_actions(texts, this)
    , m_recentFiles(new TRecentFile(m_settings.files, texts[TextId::ClearHistory], this))
    , m_list(new FileList(texts))
    , m_log(new LogPane(texts, m_settings.logMaxLines))
{
    setObjectName("explorerWindow");
    setAcceptDrops(true);
    SetFormFont(*this, texts);
    addToolBar(m_actions.CreateToolBar(m_recentFiles));
    CreatePanes();
    CreateStatusBar();
    ConnectActions();
    ApplySettings();
    ForgetPackage();
}

TFrmMain::~TFrmMain()
{
    m_list->disconnect(this);  // The list outlives the members that its signals would use.
}

void TFrmMain::OpenPackage(const QString& path)
{
    m_waitingPackages << QFileInfo(path).absoluteFilePath();
    OpenNextPackage();
}

void TFrmMain::closeEvent(QCloseEvent* event)
{
    ClosePackage();
    SaveSettings();
    event->accept();
}

void TFrmMain::dragEnterEvent(QDragEnterEvent* event)
{
    AcceptFiles(*event);
}

void TFrmMain::dropEvent(QDropEvent* event)
{
    m_waitingPackages << AcceptFiles(*event);
    OpenNextPackage();
}

void TFrmMain::ChoosePackage()
{
    const QString path = ChooseFileToOpen(m_texts[TextId::OpenTitle], QFileInfo(m_package).path(),
                                          ToDialogFilter(m_texts[TextId::PackageFilter]));
    if (!path.isEmpty())
        OpenPackage(path);
}

void TFrmMain::OpenNextPackage()
{
    if (IsBusy() || m_waitingPackages.isEmpty())
        return;
    if (!m_client.RequireTool())
        return m_waitingPackages.clear();

    const QString package = m_waitingPackages.takeFirst();
    m_recentFiles->Add(package);
    m_client.List(package, TakeParameters(), [this, package](const std::optional<Listing>& listing) {
        if (listing)
            ShowListing(package, *listing);
        else
            ForgetPackage();
        EndWork();
    });
    BeginWork(TextId::Reading);
}

void TFrmMain::ShowListing(const QString& package, const Listing& listing)
{
    m_package = package;
    setWindowTitle(QString(kExplorerTitle) + " - " + package);
    m_toolVersion->setText(listing.toolVersion);
    m_list->SetFiles(listing.files);
    // Stored widths may come from a wider window, or from one whose list had no scroll bar.
    m_list->FitColumns();
}

void TFrmMain::ForgetPackage()
{
    m_package.clear();
    setWindowTitle(kExplorerTitle);
    m_list->SetFiles({});
    m_parameters->clearEditText();
    m_toolVersion->clear();
    UpdateCommands();
}

void TFrmMain::ClosePackage()
{
    m_waitingPackages.clear();
    m_client.Cancel();
    ForgetPackage();
    EndWork();
}

QString TFrmMain::AskTargetFolder()
{
    const QFileInfo package(m_package);
    TFrmExtract dialog(m_texts, package.dir().filePath(package.completeBaseName()) + '/',
                       m_settings.folders.entries, m_settings.openTarget, this);
    if (!RunDialog(dialog))
        return {};
    m_settings.openTarget = dialog.OpensTarget();
    m_settings.folders.Add(dialog.Folder());
    SaveSettings();
    return package.dir().absoluteFilePath(dialog.Folder());
}

void TFrmMain::Extract()
{
    const QString folder = AskTargetFolder();
    if (folder.isEmpty() || !m_client.RequireTool())
        return;

    const bool everything = m_list->SelectedCount() == m_list->topLevelItemCount();
    const QStringList paths = everything ? QStringList() : m_list->SelectedPaths();
    m_client.Extract(m_package, TakeParameters(), folder, paths, [this, folder](bool succeeded) {
        if (succeeded && m_settings.openTarget)
            OpenInDesktop(folder);
        EndWork();
    });
    BeginWork(TextId::Extracting);
}

void TFrmMain::ShowHelp()
{
    if (!m_client.RequireTool())
        return;
    m_client.ShowHelp([this] { EndWork(); });
    BeginWork(TextId::Reading);
}

QString TFrmMain::TakeParameters()
{
    const QString typed = m_parameters->currentText();
    m_settings.parameters.Add(WithoutPassword(typed));
    ShowParameterHistory();
    m_parameters->setEditText(typed);
    return typed;
}

void TFrmMain::ShowParameterHistory()
{
    m_parameters->clear();
    m_parameters->addItems(QStringList{QString()} + m_settings.parameters.entries);
}

void TFrmMain::BeginWork(TextId state)
{
    setCursor(Qt::BusyCursor);
    m_state->setText(m_texts[state]);
    UpdateCommands();
}

void TFrmMain::EndWork()
{
    unsetCursor();
    m_state->setText(m_package.isEmpty() ? QString() : m_texts[TextId::Ready]);
    UpdateCommands();
    OpenNextPackage();
}

void TFrmMain::UpdateCommands()
{
    const int selected = m_list->SelectedCount();
    m_selectedCount->setText(selected > 0 ? m_texts[TextId::SelectedItems] + QString::number(selected) : "");
    m_actions.extract->setEnabled(selected > 0 && !IsBusy());
    m_actions.help->setEnabled(!IsBusy());
}

}  // namespace vexo
