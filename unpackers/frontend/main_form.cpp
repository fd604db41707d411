#include "unpackers/frontend/main_form.h"

#include "core/platform/prompts.h"
#include "core/widgets/window_placement.h"
#include "package/format/package.h"
#include "package/tools/dropped_files.h"
#include "package/tools/file_manager_entry.h"
#include "package/tools/log_view.h"
#include "unpackers/frontend/choices_panel.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vexo {

namespace {

constexpr char kTitle[] = "Ostrevane";
/// The tool says it when the password is wrong, and may then wait for another.
constexpr char kWrongPassword[] = "密码错误";
constexpr char kCredits[] = "Ostrevane: 查看并提取安装程序中的文件, innounp 的图形界面。\n";

}  // namespace

FrmMain::FrmMain(const QString& setupFile)
    : m_file(new QLineEdit)
    , m_choices(new ChoicesPanel)
    , m_log(new LogView)
{
    setObjectName("frontendWindow");
    setWindowTitle(kTitle);
    setAcceptDrops(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(CreateFileRow());
    layout->addWidget(m_choices);
    layout->addWidget(CreateLogGroup(), 1);
    layout->addLayout(CreateButtonRow());
    PlaceFirstWindow(*this, {640, 580});

    connect(&m_runner, &ToolRunner::OutputReceived, m_log, &LogView::Append);
    SetSetupFile(WithoutQuotes(setupFile));
}

void FrmMain::done(int result)
{
    m_runner.Cancel();
    QDialog::done(result);
}

void FrmMain::dragEnterEvent(QDragEnterEvent* event)
{
    AcceptFiles(*event);
}

void FrmMain::dropEvent(QDropEvent* event)
{
    const QString path = AcceptFiles(*event).value(0);
    if (path.endsWith("exe", Qt::CaseInsensitive) || path.endsWith(kInstallerSuffix, Qt::CaseInsensitive))
        SetSetupFile(path);
}

QLayout* FrmMain::CreateFileRow()
{
    m_file->setObjectName("setupFile");
    m_file->setToolTip("指定要解开的 Inno Setup 文件路径");
    m_file->setAcceptDrops(false);
    m_browse = CreateButton("浏览(&B)", "browse", &FrmMain::Browse);
    m_browse->setToolTip("浏览要解开的 Inno Setup 文件");

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("路径："));
    row->addWidget(m_file, 1);
    row->addWidget(m_browse);
    row->addWidget(CreateButton("默认(&D)", "defaults", &FrmMain::RestoreDefaults));
    return row;
}

QWidget* FrmMain::CreateLogGroup()
{
    m_log->setPlainText(kCredits);
    auto* group = new QGroupBox("日志");
    group->setObjectName("logGroup");
    (new QVBoxLayout(group))->addWidget(m_log);
    return group;
}

QLayout* FrmMain::CreateButtonRow()
{
    auto* fileManager = new QCheckBox("添加到右键菜单(&R)");
    fileManager->setObjectName("fileManagerEntry");
    fileManager->setChecked(OpensPackages(kTitle));
    connect(fileManager, &QCheckBox::clicked, this,
            [fileManager](bool checked) { fileManager->setChecked(SetOpensPackages(kTitle, checked)); });
    m_execute = CreateButton("执行(&E)", "execute", &FrmMain::Execute);
    m_execute->setDefault(true);

    auto* row = new QHBoxLayout;
    row->addWidget(fileManager, 1);
    row->addWidget(m_execute);
    row->addWidget(CreateButton("关于(&B)", "about", &FrmMain::ShowAbout));
    row->addWidget(CreateButton("退出(&X)", "quit", &FrmMain::reject));
    return row;
}

QPushButton* FrmMain::CreateButton(const QString& text, const char* name, void (FrmMain::*action)())
{
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    connect(button, &QPushButton::clicked, this, action);
    return button;
}

void FrmMain::SetSetupFile(const QString& path)
{
    if (!path.isEmpty())
        m_file->setText('"' + path + '"');
}

void FrmMain::Browse()
{
    SetSetupFile(ChooseFileToOpen("打开", {}, "Inno Setup 安装文件 (*.exe *.0 *.run)"));
}

void FrmMain::RestoreDefaults()
{
    m_choices->Reset();
    m_log->clear();
}

void FrmMain::ShowAbout()
{
    ShowInformation(kCredits, kTitle);
}

void FrmMain::Execute()
{
    const QString setupFile = WithoutQuotes(m_file->text().trimmed());
    if (setupFile.isEmpty()) {
        ShowError("请选择要解包的安装文件！", "错误");
        m_browse->setFocus();
        return;
    }
    m_execute->setEnabled(false);
    const ToolCommand command = m_choices->Choices().CommandFor(setupFile);
    m_log->Append("命令：" + command.LogLine() + '\n');
    m_runner.Start(
        command, [this](const ToolResult& result) { EndRun(result); }, StopAtWord(kWrongPassword));
}

void FrmMain::EndRun(const ToolResult& result)
{
    if (!result.started)
        m_log->Append("不是内部或外部命令，也不是可运行的程序\n或批处理文件。\n");
    else if (!result.Succeeded() && !result.stopped)
        m_log->Append(QString("失败 (退出代码 %1)\n").arg(result.exitCode));
    m_execute->setEnabled(true);
    m_execute->setFocus();
}

}  // namespace vexo
