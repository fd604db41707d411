#include "unpackers/frontend/choices_panel.h"

#include "core/platform/prompts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QInputDialog>
#include <QRadioButton>

namespace vexo {

namespace {

QString AskText(const QString& prompt, const QString& title, const QString& initial,
                QLineEdit::EchoMode echo = QLineEdit::Normal)
{
    QInputDialog dialog;
    dialog.setObjectName("valueDialog");
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(initial);
    dialog.setTextEchoMode(echo);
    dialog.setOkButtonText("确定");
    dialog.setCancelButtonText("取消");
    // A window manager draws no handle to resize a window that keeps its size, nor a button to maximize it.
    dialog.layout()->setSizeConstraint(QLayout::SetFixedSize);
    return RunDialog(dialog) ? dialog.textValue() : QString();
}

QString AskFolder(const QString& title)
{
    const QString folder = ChooseFolder(title, {});
    return folder.isEmpty() || folder.endsWith('/') ? folder : folder + '/';
}

QWidget* Group(const QString& title, const char* name, const QList<QWidget*>& buttons)
{
    constexpr int kColumns = 4;
    auto* group = new QGroupBox(title);
    group->setObjectName(name);
    auto* grid = new QGridLayout(group);
    for (int column = 0; column < kColumns; ++column)
        grid->setColumnStretch(column, 1);
    for (int i = 0; i < buttons.size(); ++i)
        grid->addWidget(buttons[i], i / kColumns, i % kColumns);
    return group;
}

}  // namespace

ChoicesPanel::ChoicesPanel()
{
    setObjectName("choices");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(CreateCommands());
    layout->addWidget(CreateSwitches());
    layout->addWidget(CreateRestrictions());
    Reset();
}

void ChoicesPanel::Reset()
{
    for (QCheckBox* box : findChildren<QCheckBox*>()) {
        if (box != m_extraParameters)
            box->setChecked(false);
    }
    m_defaultCommand->setChecked(true);
    m_choices = {};
    m_lastExtraParameters.clear();
}

QWidget* ChoicesPanel::CreateCommands()
{
    const auto command = [this](const Caption& caption, const QString& toolSwitch) {
        auto* button = new QRadioButton;
        Label(*button, caption);
        connect(button, &QRadioButton::clicked, this, [this, toolSwitch] { m_choices.command = toolSwitch; });
        return button;
    };
    m_defaultCommand = command({"extract", "-x", "从安装程序中提取文件( -d 则提取到当前目录)"}, "-x");
    return Group("命令", "commands",
                 {command({"describe", "无", "显示安装程序的一般信息"}, {}),
                  command({"list", "-v", "显示文件的完整路径名、文件大小及时间戳"}, "-v"), m_defaultCommand,
                  command({"extractFlat", "-e", "提取文件到同一个文件夹,不解析路径"}, "-e")});
}

QWidget* ChoicesPanel::CreateSwitches()
{
    QList<QWidget*> boxes;
    boxes << CreateFlag({"unattended", "-b", "自动处理模式(无人值守) - 不会提示输入密码或磁盘改变等信息"},
                        m_choices.unattended);
    boxes << CreateFlag({"quiet", "-q", "提取文件时不显示工作进度"}, m_choices.quiet);
    boxes << CreateFlag({"withEmbedded", "-m", "提取内嵌文件(例如 许可文档、uninstall.exe)"},
                        m_choices.withEmbedded);
    boxes << CreateValue({"password", "-p", "当安装程序有加密时,在此指定密码"}, m_choices.password,
                         [] { return AskText("请输入密码：", "密码", {}, QLineEdit::Password); });
    boxes << CreateValue({"outputFolder", "-d", "将文件提取到指定路径(可以是绝对或相对路径)"},
                         m_choices.outputFolder, [] { return AskFolder("请选择一个输出路径："); });
    boxes << CreateValue({"sourceFolder", "-c", "指定安装程序的当前路径名"}, m_choices.sourceFolder,
                         [] { return AskFolder("请指定安装程序的路径名："); });
    boxes << CreateFlag({"knownVersionsOnly", "-n", "不尝试新版本的解包"}, m_choices.knownVersionsOnly);
    m_extraParameters = CreateValue({"extraParameters", "附加参数", "附加额外的参数"},
                                    m_choices.extraParameters, [this] { return AskExtraParameters(); });
    return Group("选项", "switches", boxes << m_extraParameters);
}

QWidget* ChoicesPanel::CreateRestrictions()
{
    QList<QWidget*> boxes;
    boxes << CreateValue({"listFile", "文件列表", "选中该项则只提取文件列表中所包含的文件"},
                         m_choices.listFile, [] { return ChooseFileToOpen("打开", {}, "文件列表 (*.txt)"); });
    boxes << CreateValue({"mask", "文件掩码", "选中该项则只提取指定的文件"}, m_choices.mask,
                         [] { return AskText("请输入文件掩码：", "文件掩码", "*.exe"); });
    return Group("杂项", "restrictions", boxes);
}

QCheckBox* ChoicesPanel::CreateFlag(const Caption& caption, bool& flag)
{
    auto* box = new QCheckBox;
    Label(*box, caption);
    connect(box, &QCheckBox::clicked, this, [&flag](bool checked) { flag = checked; });
    return box;
}

QCheckBox* ChoicesPanel::CreateValue(const Caption& caption, QString& value, std::function<QString()> ask)
{
    auto* box = new QCheckBox;
    Label(*box, caption);
    connect(box, &QCheckBox::clicked, this, [box, &value, ask = std::move(ask)](bool checked) {
        value = checked ? ask() : QString();
        box->setChecked(!value.isEmpty());
    });
    return box;
}

QString ChoicesPanel::AskExtraParameters()
{
    const QString answer = AskText("请输入要附加的其它参数：", "附加参数", m_lastExtraParameters);
    m_lastExtraParameters = WithoutPassword(answer);
    return answer;
}

void ChoicesPanel::Label(QAbstractButton& button, const Caption& caption)
{
    button.setObjectName(caption.name);
    button.setText(caption.text);
    button.setToolTip(caption.toolTip);
}

}  // namespace vexo
