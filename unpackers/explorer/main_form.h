#pragma once

#include "unpackers/explorer/actions.h"
#include "unpackers/explorer/settings.h"
#include "unpackers/explorer/unpack_client.h"

#include <QMainWindow>

class QComboBox;
class QLabel;
class QSplitter;

namespace vexo {

class FileList;
class LogPane;
class TRecentFile;

/// The window of Sorlo: shows the files of one package and extracts those that are selected.
class TFrmMain : public QMainWindow
{
public:
    explicit TFrmMain(const StringTable& texts);
    ~TFrmMain() override;

    /// While the tool is at work, the package waits for its turn.
    void OpenPackage(const QString& path);
    bool IsBusy() const { return m_client.IsBusy(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // main_form_layout.cpp
    void CreatePanes();
    void CreateStatusBar();
    void ConnectActions();
    void ApplySettings();
    void PlaceWindow();
    void SaveSettings();
    void SetOnTop(bool onTop);

    void ChoosePackage();
    void OpenNextPackage();
    void ShowListing(const QString& package, const Listing& listing);
    void ForgetPackage();
    void ClosePackage();
    QString AskTargetFolder();
    void Extract();
    void ShowHelp();
    QString TakeParameters();
    void ShowParameterHistory();
    void BeginWork(TextId state);
    void EndWork();
    void UpdateCommands();

    StringTable m_texts;
    ExplorerSettings m_settings;
    UnpackClient m_client;
    ExplorerActions m_actions;
    QString m_package;
    QStringList m_waitingPackages;

    TRecentFile* m_recentFiles;
    FileList* m_list;
    LogPane* m_log;
    QComboBox* m_parameters = nullptr;
    QSplitter* m_splitter = nullptr;
    QLabel* m_state = nullptr;
    QLabel* m_selectedCount = nullptr;
    QLabel* m_toolVersion = nullptr;
};

}  // namespace vexo
