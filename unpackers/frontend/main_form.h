#pragma once

#include "package/tools/tool_runner.h"

#include <QDialog>

class QLineEdit;

namespace vexo {

class ChoicesPanel;
class LogView;

/// The window of Tessorb: runs the unpack tool with the chosen switches and shows what it writes.
class FrmMain : public QDialog
{
public:
    explicit FrmMain(const QString& setupFile = {});

    /// Every way of closing ends a running tool.
    void done(int result) override;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QLayout* CreateFileRow();
    QWidget* CreateLogGroup();
    QLayout* CreateButtonRow();
    QPushButton* CreateButton(const QString& text, const char* name, void (FrmMain::*action)());

    void SetSetupFile(const QString& path);
    void Browse();
    void RestoreDefaults();
    void ShowAbout();
    void Execute();
    void EndRun(const ToolResult& result);

    QLineEdit* m_file;
    ChoicesPanel* m_choices;
    LogView* m_log;
    QPushButton* m_browse = nullptr;
    QPushButton* m_execute = nullptr;
    ToolRunner m_runner;
};

}  // namespace vexo
