#include "unpackers/explorer/settings.h"

#include "core/platform/ini.h"
#include "core/platform/paths.h"

#include <QFile>

#include <algorithm>

namespace vexo {

namespace {

constexpr char kFile[] = "Config.ini";
constexpr char kSection[] = "Config";
constexpr int kLongestHistory = 1000;

constexpr std::pair<const char*, bool ExplorerSettings::*> kFlags[] = {
    {"IsOnTop", &ExplorerSettings::onTop},
    {"IsOpenDestDir", &ExplorerSettings::openTarget},
    {"LogVisible", &ExplorerSettings::logVisible},
    {"WindowState", &ExplorerSettings::maximized},
};

constexpr std::pair<const char*, History ExplorerSettings::*> kHistories[] = {
    {"HistoryFile", &ExplorerSettings::files},
    {"HistoryParam", &ExplorerSettings::parameters},
    {"HistoryDir", &ExplorerSettings::folders},
};

QString ColumnKey(size_t column)
{
    return QString("Column%1Width").arg(column);
}

void ReadHistory(CIni& ini, const QString& section, History& history)
{
    ini.SetSection(kSection);
    history.limit = std::clamp(ini.GetInt(section + "Max", history.limit), 0, kLongestHistory);
    ini.SetSection(section);
    for (int key = history.limit - 1; key >= 0; --key)
        history.Add(ini.GetString(QString::number(key)));
}

void WriteHistory(CIni& ini, const QString& section, const History& history)
{
    ini.SetSection(section);
    ini.DeleteSection();
    for (int key = 0; key < history.entries.size(); ++key)
        ini.WriteString(QString::number(key), history.entries[key]);
}

void WriteOptions(CIni& ini, const ExplorerSettings& settings)
{
    for (const auto& [key, flag] : kFlags)
        ini.WriteInt(key, settings.*flag);
    ini.WriteInt("LogPanelHeight", settings.listPercent);
    if (settings.position) {
        ini.WriteInt("Left", settings.position->x());
        ini.WriteInt("Top", settings.position->y());
        ini.WriteInt("Width", settings.size.width());
        ini.WriteInt("height", settings.size.height());
    }
    for (size_t column = 0; column < settings.columnWidths.size(); ++column)
        ini.WriteInt(ColumnKey(column), settings.columnWidths[column]);
}

}  // namespace

void History::Add(const QString& text)
{
    if (text.isEmpty())
        return;
    entries.prepend(text);
    entries.removeDuplicates();
    entries = entries.mid(0, limit);
}

ExplorerSettings ExplorerSettings::Load()
{
    CIni ini(ProgramPath(kFile), kSection);
    ExplorerSettings settings;
    for (const auto& [key, flag] : kFlags)
        settings.*flag = ini.GetInt(key, settings.*flag) != 0;
    settings.logMaxLines = ini.GetInt("LogMaxLine", settings.logMaxLines);
    settings.listPercent = std::clamp(ini.GetInt("LogPanelHeight", settings.listPercent), 1, kLogCollapsed);
    if (!ini.GetString("Left").isEmpty())
        settings.position = QPoint(ini.GetInt("Left", 0), ini.GetInt("Top", 0));
    settings.size = {ini.GetInt("Width", kMinimumSize.width()), ini.GetInt("height", kMinimumSize.height())};
    for (size_t column = 0; column < settings.columnWidths.size(); ++column)
        settings.columnWidths[column] = ini.GetInt(ColumnKey(column), settings.columnWidths[column]);

    for (const auto& [section, history] : kHistories)
        ReadHistory(ini, section, settings.*history);
    settings.files.entries.removeIf([](const QString& path) { return !QFile::exists(path); });
    return settings;
}

void ExplorerSettings::Save() const
{
    CIni ini(ProgramPath(kFile), kSection);
    ini.WriteTogether([&] {
        WriteOptions(ini, *this);
        for (const auto& [section, history] : kHistories)
            WriteHistory(ini, section, this->*history);
    });
}

}  // namespace vexo
