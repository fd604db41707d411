#include "core/engine/win_app.h"

#include "core/diagram/entity.h"
#include "core/platform/ini_setting.h"
#include "core/platform/numbers.h"
#include "core/platform/paths.h"
#include "core/platform/text.h"

#include <QDir>

namespace vexo {
namespace {

constexpr int kMaxProtocols = 20;
constexpr Color kDefaultCaptionColor = Rgb(220, 0, 0);

// The section [Default] of "vexoRunstage.ini". A font's empty face is the default face too.
constexpr IniSetting<QString> kStationProject{"Default", "Project"};
constexpr IniSetting<QString> kStationCaption{"Default", "Caption"};
constexpr IniSetting<QString> kFontFace{"Default", "FontName"};
constexpr IniSetting<int> kFontHeight{"Default", "FontHeight", 32};
constexpr IniSetting<int> kFontWidth{"Default", "FontWidth", 17};
constexpr IniSetting<int> kFontWeight{"Default", "FontWeight", 10};
/// The switches read as on when "yes" in any case, or "1".
constexpr IniSetting<QString> kFontUnderline{"Default", "FontUnderline"};
constexpr IniSetting<QString> kFontStrikeOut{"Default", "FontStrikeOut"};
constexpr IniSetting<QString> kFontItalic{"Default", "FontItalic"};
constexpr IniSetting<QString> kFontColor{"Default", "FontColor(RGB)"};
/// In "vexodraft.ini"; empty stands for ";".
constexpr IniSetting<QString> kCsvSeparator{"DEFAULT", "CSV_Separator"};

CIni StationSettings()
{
    return CIni("vexoRunstage.ini");
}

QString ReadStation(const IniSetting<QString>& setting)
{
    CIni settings = StationSettings();
    return setting.Read(settings);
}

bool IsOn(const QString& text)
{
    return EqualsNoCase(text, u"yes") || text == "1";
}

}  // namespace

CVexoWinApp::CVexoWinApp()
    : m_comm(SharedLibrary::PathOf(GetProgramFolder(), "Linquevard"))
    , m_sound(SharedLibrary::PathOf(GetProgramFolder(), "Tonquevarde"))
{
    LoadSystemConfig();
    LoadProtocolConfig();
    InitSystemPath();
    InitTempPath();
}

CVexoWinApp::~CVexoWinApp()
{
    DeleteDirectory(ProgramPath("Temp"));
}

void CVexoWinApp::LoadSystemConfig()
{
    CIni settings("vexodraft.ini");
    m_csvSeparator = kCsvSeparator.Read(settings);
    if (m_csvSeparator.isEmpty())
        m_csvSeparator = ";";
}

void CVexoWinApp::LoadProtocolConfig()
{
    CIni list(ProgramPath("Protocol/protocol.ini"), "DEFAULT");
    const int count = std::min(list.GetInt("Count"), kMaxProtocols);
    for (int i = 1; i <= count; ++i) {
        list.SetSection(QString("protocol_%1").arg(i));
        const QString name = list.GetString("name");
        if (!name.isEmpty() && !list.GetString("file").isEmpty())
            m_protocolNames << name;
    }
}

void CVexoWinApp::InitSystemPath()
{
    for (const char* name : {"Config", "Picture", "Event", "Script", "Task", "Data", "Export"})
        QDir().mkpath(ProgramPath(QString("Project/") + name));
}

void CVexoWinApp::InitProjectPath()
{
    for (const char* name : {"Temp", "Data"})
        QDir().mkpath(ProgramPath(name));
}

void CVexoWinApp::InitTempPath()
{
    QDir().mkpath(ProgramPath("Temp"));
    DeleteDirectory(ProgramPath("Temp"));
}

void CVexoWinApp::DeleteDirectory(const QString& folder)
{
    if (folder.isEmpty() || QFileInfo(QDir::cleanPath(folder)).isSymLink())
        return;
    constexpr auto kEverything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(kEverything)) {
        if (entry.isDir() && !entry.isSymLink())
            DeleteDirectory(entry.filePath());
        else
            QFile::remove(entry.filePath());
    }
}

QString CVexoWinApp::GetDefaultProject()
{
    return ProgramPath("Project/default.vxpj");
}

QString CVexoWinApp::GetDefaultProjectForRunstage()
{
    return ResolveInside(ProgramPath("Project"), ReadStation(kStationProject)).value_or(QString());
}

QString CVexoWinApp::GetCaptionForRunstage()
{
    return ReadStation(kStationCaption);
}

CaptionFont CVexoWinApp::GetDefaultFontForRunstage()
{
    CIni settings = StationSettings();
    const QString face = kFontFace.Read(settings);
    LOGFONT font;
    font.SetFaceName(face.isEmpty() ? QStringLiteral("Times New Roman") : face);
    font.height = kFontHeight.Read(settings);
    font.width = kFontWidth.Read(settings);
    font.weight = kFontWeight.Read(settings);
    font.underline = IsOn(kFontUnderline.Read(settings));
    font.strikeOut = IsOn(kFontStrikeOut.Read(settings));
    font.italic = IsOn(kFontItalic.Read(settings));
    return {font, GetColorFromString(kFontColor.Read(settings))};
}

Color CVexoWinApp::GetColorFromString(const QString& text)
{
    const QStringList parts = text.split(',', Qt::SkipEmptyParts);
    if (parts.size() != 3)
        return kDefaultCaptionColor;
    const auto lowByte = [&](int index) { return static_cast<uint8_t>(ParseInt(parts[index])); };
    return Rgb(lowByte(0), lowByte(1), lowByte(2));
}

void CVexoWinApp::AddAlarm(const CDiagramEntity& element)
{
    uint32_t& key = m_soundKeys[&element];
    if (key == CTonquevardeDll::kAllSounds)
        key = ++m_lastSoundKey;
    m_sound.AddSound(element.GetAlarmSoundFile(), key);
}

void CVexoWinApp::RemoveAlarm(const CDiagramEntity* element)
{
    if (!element) {
        m_sound.RemoveSound(CTonquevardeDll::kAllSounds);
        m_soundKeys.clear();
    } else if (const auto found = m_soundKeys.find(element); found != m_soundKeys.end()) {
        m_sound.RemoveSound(found->second);
    }
}

}  // namespace vexo
