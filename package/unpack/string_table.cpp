#include "package/unpack/string_table.h"

#include "core/platform/files.h"

#include <QDir>

namespace vexo {

namespace {

constexpr std::pair<TextId, const char*> kBuiltInTexts[] = {
    {TextId::BaseFont, "MS Sans Serif,8,,0,clWindowText,DEFAULT_CHARSET"},
    {TextId::FormFont, "宋体,9,,0,clWindowText,GB2312_CHARSET"},
    {TextId::VersionLabel, "版本: "},
    {TextId::AuthorLabel, "作者: "},
    {TextId::AboutPurpose, "查看并提取安装程序中的文件。"},
    {TextId::AboutAuthor, "vexoPlant 项目"},
    {TextId::AboutCaption, "关于"},
    {TextId::Open, "打开"},
    {TextId::OpenMenu, "打开(&O)"},
    {TextId::Close, "关闭"},
    {TextId::CloseMenu, "关闭(&C)"},
    {TextId::SelectAll, "全选"},
    {TextId::SelectAllMenu, "全选(&A)"},
    {TextId::Invert, "反选"},
    {TextId::InvertMenu, "反选(&U)"},
    {TextId::Extract, "提取"},
    {TextId::ExtractMenu, "提取到(&G)"},
    {TextId::OnTop, "置顶"},
    {TextId::OnTopMenu, "窗口至顶显示(&T)"},
    {TextId::Log, "日志"},
    {TextId::LogMenu, "日志显示(&L)"},
    {TextId::Help, "帮助"},
    {TextId::HelpMenu, "帮助(&H)"},
    {TextId::About, "关于"},
    {TextId::AboutMenu, "关于(&A)"},
    {TextId::Exit, "退出"},
    {TextId::ExitMenu, "退出(&E)"},
    {TextId::FileManagerMenu, "关联右键菜单(&M)"},
    {TextId::CopyLog, "复制(&C)"},
    {TextId::ClearLog, "清空日志(&L)"},
    {TextId::SaveLog, "日志另存为(&S)"},
    {TextId::ClearHistory, "清空历史(&C)"},
    {TextId::NameColumn, "文件名称"},
    {TextId::SizeColumn, "大小"},
    {TextId::TypeColumn, "类型"},
    {TextId::TimeColumn, "时间"},
    {TextId::PathColumn, "路径"},
    {TextId::UnknownType, "未知类型"},
    {TextId::Error, "错误"},
    {TextId::WrongPassword, "密码错误"},
    {TextId::Reading, "正在读取..."},
    {TextId::ReadingSlice, "正在读取片断"},
    {TextId::Extracting, "正在提取..."},
    {TextId::Ready, "就绪..."},
    {TextId::ScriptName, "安装脚本.iss"},
    {TextId::SelectedItems, "选定项目: "},
    {TextId::ExtraParameters, "附加参数："},
    {TextId::LogFilter, "日志文件 (*.log)|*.log|文本文档 (*.txt)|*.txt|所有文件 (*.*)|*.*"},
    {TextId::OpenTitle, "选择 Inno Setup 安装程序"},
    {TextId::PackageFilter, "Inno Setup EXE 文件 (*.exe;*.run)|*.exe;*.run|所有文件 (*.*)|*.*"},
    {TextId::ToolMissing, "打开错误，没找到innounp.exe文件，请把innounp.exe放置于本程序目录下。"},
    {TextId::VersionDetected, "检测到版本号"},
    {TextId::CannotCreatePipe, "创建管道时出现错误。"},
    {TextId::CommandPrefix, "命令："},
    {TextId::CannotStart, "无法创建进程。"},
    {TextId::Usage, "用法:"},
    {TextId::Damaged, "损坏"},
    {TextId::Failed, "失败"},
    {TextId::TargetFolder, "目标路径(如果不存在将被创建)："},
    {TextId::OpenTarget, "提取完成后打开目标目录(&T)"},
    {TextId::ShowFolder, "显示(&D)"},
    {TextId::Ok, "确定(&O)"},
    {TextId::Cancel, "取消(&C)"},
    {TextId::InvalidPath, "路径不能为空或路径中包含有无效字符。"},
    {TextId::PasswordRejected, "密码错误"},
    {TextId::FileNotFound, "; 无法找到一个必要的文件:"},
    {TextId::TranslatorLabel, "翻译: "},
    {TextId::Translator, "vexoPlant 项目"},
    {TextId::ToolPurpose, "安装程序解包工具"},
    {TextId::ToolSwitches, "innounp [命令] [选项] <安装程序> [@文件列表] [文件掩码 ...]\n"
                           "命令:\n"
                           "  (无)    显示安装程序的一般信息\n"
                           "  -v      列出文件的大小、时间和路径\n"
                           "  -x      按完整路径提取文件\n"
                           "  -e      提取文件到同一个文件夹\n"
                           "选项:\n"
                           "  -b      无人值守 (本工具从不提问)\n"
                           "  -q      不显示工作进度\n"
                           "  -m      包括内嵌文件, 例如许可文档\n"
                           "  -pKEY   加密安装程序的密码\n"
                           "  -dDIR   提取到此文件夹\n"
                           "  -cDIR   相对路径以此文件夹为起点\n"
                           "  -n      不尝试未知版本的解包\n"
                           "  -y      覆盖已有的文件\n"
                           "  -lID    消息的语言, 例如 1033\n"
                           "掩码可含 * 和 ?; 以 ./ 开头的名称表示一个确切的路径。"},
    {TextId::PackageDamaged, "安装程序已损坏或不完整。"},
    {TextId::PackageUnsupported, "这不是受支持的安装程序, 或者它已损坏。"},
    {TextId::UnsafeName, "拒绝链接或不安全的名称:"},
    {TextId::CannotWrite, "写入失败:"},
    {TextId::Interrupted, "操作已中断。"},
    {TextId::Kept, "已存在, 未覆盖:"},
    {TextId::FileCount, "文件数"},
    {TextId::Removed, "已删除:"},
    {TextId::Replaced, "已覆盖:"},
    {TextId::RemovedCount, "已删除 %1 个已提取的文件, 日志中列出了它们。"},
};

}  // namespace

StringTable::StringTable(int languageId)
    : m_languageId(languageId)
{}

std::optional<StringTable> StringTable::Load(const QString& programFolder, int languageId)
{
    StringTable table(languageId);
    const QString path = QDir(programFolder).filePath(QString("Languages/%1.lng").arg(languageId));
    if (!QFile::exists(path) && languageId == kChineseLanguage)
        return table;
    for (const QString& line : ReadTextFile(path).value_or(QString()).split('\n'))
        table.AddLine(line);
    if (table.m_texts.isEmpty())
        return {};
    return table;
}

StringTable StringTable::LoadNearest(const QString& programFolder, int requestedId, int fallbackId)
{
    for (const int id : {requestedId, kEnglishLanguage}) {
        if (const std::optional<StringTable> table = Load(programFolder, id))
            return *table;
    }
    return StringTable(fallbackId);
}

QString StringTable::operator[](TextId id) const
{
    if (const QString text = m_texts.value(static_cast<int>(id)); !text.isEmpty())
        return text;
    for (const auto& [builtInId, text] : kBuiltInTexts) {
        if (builtInId == id)
            return text;
    }
    return {};
}

void StringTable::AddLine(const QString& line)
{
    const int id = line.section('=', 0, 0).toInt();
    const QString quoted = line.section('=', 1).trimmed();
    if (id <= 0 || quoted.size() < 2 || !quoted.startsWith('"') || !quoted.endsWith('"'))
        return;
    QString& text = m_texts[id];
    if (!text.isEmpty())
        text += '\n';
    text += quoted.mid(1, quoted.size() - 2);
}

}  // namespace vexo
