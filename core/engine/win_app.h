#pragma once

#include "core/diagram/clipboard.h"
#include "core/engine/database_dll.h"
#include "core/engine/linquevard_dll.h"
#include "core/engine/sound_dll.h"
#include "core/platform/color.h"
#include "core/platform/font.h"

#include <QStringList>

#include <unordered_map>

namespace vexo {

/// Who reaches the devices.
enum class CommMode {
    Local,   ///< this program
    Server,  ///< this program, which also serves remote clients
    Client,  ///< a server, which sends this program the data
};

/// What the arguments of the designer or the station ask for.
struct CommandLine {
    /// `arguments` begins with the program's name.
    static CommandLine Parse(const QStringList& arguments);

    QString projectFile;  ///< absolute, or empty
    bool install = false;
    bool embedded = false;
};

/// The font of the caption on the station's background.
struct CaptionFont {
    LOGFONT font;
    Color color;
};

/// What the designer and the station have in common as programs: the folders, the settings, the libraries for
/// history, communication and sound, and the programs that they start. Make it after the `QApplication`, and
/// let it outlive the main window.
class CVexoWinApp
{
public:
    /// Reads the settings, loads the libraries, creates the project folders and empties "Temp/".
    CVexoWinApp();
    /// Closes the history and empties "Temp/".
    virtual ~CVexoWinApp();
    Q_DISABLE_COPY_MOVE(CVexoWinApp)

    // Settings (docs/settings.md)

    const QString& GetCsvFengefu() const { return m_csvSeparator; }
    const QStringList& GetProtocolNames() const { return m_protocolNames; }
    /// Shared by all screens of the program.
    CFlowchartClipboardHandler& GetClipboardHandler() { return m_clipboard; }
    CommMode GetCommMode() const { return m_commMode; }
    /// Takes effect with the next run.
    void SetCommMode(CommMode mode) { m_commMode = mode; }

    static QString GetDefaultProject();
    /// Empty when the station's settings name no file inside "Project/".
    static QString GetDefaultProjectForRunstage();
    static QString GetCaptionForRunstage();
    static CaptionFont GetDefaultFontForRunstage();
    /// From "red,green,blue"; any other text gives the default colour of the caption.
    static Color GetColorFromString(const QString& text);

    /// Creates "Temp/" and "Data/" in the program folder.
    static void InitProjectPath();
    /// Deletes the files in and below the folder, and leaves the folders. A link goes, not what it leads to.
    static void DeleteDirectory(const QString& folder);

    // Other programs (win_app_programs.cpp)

    /// Registers the data server if the arguments ask for that, and starts it if it is to run with us.
    static CommandLine InitInstance2(const QStringList& arguments);
    static void InitNetServer();
    static void LoadNetServer();
    /// Sends one line to the data server, if one listens.
    static void Notify_vexoRelayd(const QString& text);
    /// Runs `Compile` to its end, while windows are still painted. False, after telling the user, when it
    /// does not start.
    static bool ExecuteCompile(const QString& projectFile);

    // The libraries. One that is missing answers with its failure values.

    CDatabaseDLL& Database() { return m_database; }
    CLinquevardDll& Comm() { return m_comm; }
    /// Opens the history if need be, and tells whether its store is reachable.
    bool IsDatabaseServiceRuning() { return m_database.OpenDatabase() == 1; }

    // What a run takes from the libraries and a measurement may want to stand in for.

    virtual void CommStart() { m_comm.Start(); }
    virtual int GetRealtimeData(char* buffer) { return m_comm.GetRealtimeData(buffer); }
    /// Plays the element's alarm sound until it is removed.
    virtual void AddAlarm(const CDiagramEntity& element);
    /// Null stops every sound.
    virtual void RemoveAlarm(const CDiagramEntity* element);

private:
    void LoadSystemConfig();
    void LoadProtocolConfig();
    static void InitSystemPath();
    static void InitTempPath();

    CDatabaseDLL m_database;
    CLinquevardDll m_comm;
    CTonquevardeDll m_sound;
    std::unordered_map<const CDiagramEntity*, uint32_t> m_soundKeys;
    uint32_t m_lastSoundKey = CTonquevardeDll::kAllSounds;

    QString m_csvSeparator;
    QStringList m_protocolNames;
    CFlowchartClipboardHandler m_clipboard;
    CommMode m_commMode = CommMode::Local;
};

}  // namespace vexo
