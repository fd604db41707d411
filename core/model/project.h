#pragma once

#include "core/device/reply_routes.h"
#include "core/model/project_content.h"
#include "core/model/resolved_name.h"

class QWidget;

namespace vexo {

/// What the project's property page edits.
struct PROJECTPROPERTY {
    QString defaultViewName;
    PeriodUnit saveUnit = PeriodUnit::Second;
    float saveValue = 60;
};

/// The project: it owns every screen, device, variable, script, user and alarm definition of a plant.
/// It needs no window and lives on the main thread. Look-ups answer null, 0 or nothing when nothing matches.
class CProjectObj
{
public:
    CProjectObj();
    virtual ~CProjectObj();
    Q_DISABLE_COPY_MOVE(CProjectObj)

    // What each program fills in

    virtual QString GetCsvFengefu() const { return ";"; }
    virtual bool Login() { return false; }
    virtual bool Logout() { return false; }
    virtual void UserManage() {}
    virtual void OnVariableDefine(QWidget* parent);
    virtual QImage GetSoundIcon(int index) const;

    // The file (project_file.cpp). Each tells the user what went wrong, and answers false also for Cancel.

    /// Adds the content of a new project.
    void Initialize();
    /// After a failure the project is empty and has no file. A missing file is no cause for a message.
    bool Load(const QString& path);
    /// Only reads, and throws `ArchiveError`. True when the project is not empty then.
    bool Load(Archive& archive);
    /// After a failure the file, the project's path and its modified flag are as they were.
    bool Store(const QString& path);
    bool Store() { return Store(m_path); }
    /// In the current format.
    void Serialize(Archive& archive) { m_content.Serialize(archive); }
    static ProjectFormat GetProjectFileVersion(const QString& path);

    bool OnProjectNew();
    bool OnProjectOpen();
    bool OnProjectSave();
    bool OnProjectSaveAs();
    /// Saves a project that is not empty.
    bool OnProjectClose();
    /// Asks as `OnProjectOpen` does; empty when cancelled.
    static QString ChooseProjectFile(const QString& programFolder);

    /// The path of the file; empty for a project that was never saved.
    const QString& GetProjectName() const { return m_path; }
    void SetProjectName(const QString& path) { m_path = path; }
    bool IsProjectEmpty() const { return m_content.IsEmpty(); }
    bool IsStore() const { return !m_path.isEmpty() && !IsProjectEmpty(); }
    /// An edited screen counts too.
    bool IsModified() const;
    void SetModified(bool modified);
    const QString& GetAppPath() const { return m_appPath; }
    void SetAppPath(const QString& programFolder) { m_appPath = programFolder; }
    void RemoveAll();

    // Settings

    PROJECTPROPERTY GetProjectProperty() const;
    void SetProjectProperty(const PROJECTPROPERTY& property);
    /// Milliseconds between two saves of the global variables.
    uint32_t GetTimeSaveDatabase() const;
    bool IsCSServer() const { return m_isServer; }
    void SetCSServer(bool isServer) { m_isServer = isServer; }
    bool IsStandalone() const { return m_isStandalone; }
    void SetStandalone(bool isStandalone) { m_isStandalone = isStandalone; }

    // Screens and their elements

    const ViewerList& GetViewerObjs() const { return m_content.viewers; }
    CVexoViewerObj* GetViewObjByID(int id) const;
    /// With regard to case.
    CVexoViewerObj* GetViewObjByName(const QString& name) const;
    QStringList GetViewerNameArray() const;
    CVexoViewerObj* AddViewer(QSize size);
    void RemoveView(int id);
    QString GetDefaultViewerName() const;
    void SetDefaultViewerName(const QString& name);

    template <class Visit>
    void ForEachElement(const Visit& visit) const
    {
        for (const auto& viewer : GetViewerObjs()) {
            for (const auto& element : viewer->GetElements())
                visit(*element);
        }
    }
    /// `element` may dangle.
    bool FindGraphEntity(const CDiagramEntity* element) const;
    std::vector<CDiagramEntity*> GetEntities(int graphId) const;
    /// Gives every element the program folder and the alarm icon.
    void SetAppPathToEntity();
    /// Gives the icon, and finds the variables of the actions that an older file aimed at device items.
    void InitActionVariable2(CViewerObj& viewer);
    /// Unbinds the elements whose variable no longer exists.
    void FlashVariableInEntity(CViewerObj& viewer);
    void RemoveAlarmAll();

    // Devices

    const DeviceList& GetDeviceObjs() const { return m_content.devices; }
    CVexoDeviceV2Obj* GetDeviceObjByID(int id) const;
    CVexoDeviceV2Obj* GetDeviceObjByOnlyOneID(const QString& uniqueId) const;
    CVexoDeviceV2Obj* GetDeviceObjByDeviceName(const QString& name) const;
    CVexoDeviceV2Obj* GetDeviceObjByCommunicationParameter(QByteArrayView link) const;
    std::vector<CVexoDeviceV2Obj*> GetDeviceObjListByCommunicationParameter(QByteArrayView link) const;
    QStringList GetDeviceNameArray() const;
    /// Appends a device with the default settings, unchecked.
    CVexoDeviceV2Obj* AddDevice();
    /// Null when `CheckDeviceFits` refuses it.
    CVexoDeviceV2Obj* AddDevice(std::unique_ptr<CVexoDeviceV2Obj> device);
    /// Tells the user when the device clashes with one of the project, other than the one it is to replace.
    bool CheckDeviceFits(const CVexoDeviceV2Obj& device, const CVexoDeviceV2Obj* replaced = nullptr) const;
    /// Removes its variables too.
    void RemoveDevice(int id);

    // Variables (project_variables.cpp). Names are compared without regard to case.

    const VariableSet& GetVariables() const { return m_content.variables; }
    const VariableList& GetDigitalVarObjs() const { return GetVariables().Digital(); }
    const VariableList& GetAnalogVarObjs() const { return GetVariables().Analog(); }
    CVariableObj* GetVariableByName(const QString& name) const { return GetVariables().Find(name); }
    bool IsVariableExist(const QString& name) const { return GetVariableByName(name) != nullptr; }
    bool IsVariableExist_Digital(const QString& name) const { return GetVariables().FindDigital(name); }
    bool IsVariableExist_Analog(const QString& name) const { return GetVariables().FindAnalog(name); }
    QStringList GetVariantName_Digital() const;
    QStringList GetVariantName_Analog() const;
    /// The item of a variable, and the first variable of an item.
    QString GetVariantInternalName(const QString& name) const;
    QString GetVariantByInternalName(const QString& itemName) const;

    /// Also answers for the names that stand for a device's link.
    double GetVariableValue(const QString& name) const;
    /// The same, but nothing for an unknown name and until the device has first reported the value in this
    /// run.
    std::optional<double> GetArrivedValue(const QString& name) const;
    /// The same two for a name that is looked up once and kept.
    double GetVariableValue(const ResolvedName& name) const;
    std::optional<double> GetArrivedValue(const ResolvedName& name) const;
    int GetVariableValue_Digital(const QString& name) const;
    double GetVariableValue_Analog(const QString& name) const;
    /// These change the variable until its device's next reply. Nothing is sent.
    void SetVariableValue(const QString& name, double value);
    void SetVariableValue_Digital(const QString& name, int value);
    void SetVariableValue_Analog(const QString& name, double value);
    /// Whether the name has the form "__CommStatus_2016__(unique id)".
    static bool IsVexoVariable(const QString& name);

    /// "Var1", "Var2" and so on; each call uses a number up.
    QString GetDefaultVariableName();
    int GetVariableNameIndex() const { return m_content.nextVariableNumber; }
    void SetVariableNameIndex(int number) { m_content.nextVariableNumber = number; }
    /// Adds a variable for each item of the device's read blocks that has none yet.
    void AddVariablesByDevice(CVexoDeviceV2Obj& device);
    /// False when a variable of that kind has the same device and item already.
    bool AddVariable_Digital(std::unique_ptr<CVariableObj> variable);
    bool AddVariable_Analog(std::unique_ptr<CVariableObj> variable);
    /// Replaces all variables by clones of these.
    void VariableDefine(const VariableList& digital, const VariableList& analog);
    /// Whether the name stands for a variable, or for the link of a device, that the project has.
    bool IsKnownName(const QString& name) const;
    /// One text for each alarm definition, element, action and trend curve that names a variable the project
    /// does not have, or compares or writes a value that is not a number. A run goes on with them as before:
    /// these are what it says when it starts.
    QStringList FindDeadReferences() const;
    /// What would read nothing without these variables, or without the device of that unique id: one line
    /// for each screen, with how many of its elements and trend curves, and for each alarm definition and
    /// script.
    QStringList DescribeUsers(const QStringList& variables, const QString& deviceId = {}) const;
    /// Carries new names into the elements, trend pages, alarm definitions and script conditions that name
    /// the old ones. A script's text stays as written: the answer holds the scripts whose text may name an
    /// old name.
    QStringList RenameVariableReferences(const VariableRenames& renames);
    /// Writes "variable.tbl" into the program folder, if the project knows that.
    void StoreVariableTable();

    /// Binds every variable to its device and its item. Call it again when a device's blocks have changed.
    void SetDeviceToVariables();
    /// After the device has answered: the variables bound to it show their items again, not values given to
    /// them.
    void PopupRealtimeDataToVariable(CVexoDeviceV2Obj& device);
    /// Marks the variables that an element, an alarm, a trend panel or a script needs.
    void InitVariableInUse();
    /// Marks the devices whose block parameters an element shows.
    void InitCommandInUse();
    /// Whether that read block must be polled, after the two above.
    bool IsCommandInUse(const CVexoDeviceV2Obj& device, int blockIndex) const;

    // Scripts

    const ScriptList& GetScriptObjs() const { return m_content.scripts; }
    CScriptObj* GetScriptObjByName(const QString& name) const;
    CScriptObj* GetScriptObjByFullName(const QString& path) const;
    /// The file in "Project/Script/" in which the script is edited; nothing for a name that leads elsewhere.
    std::optional<QString> GetScriptPath(const QString& name) const;
    QStringList GetAllScriptName() const;
    /// Null, after telling the user, when the name is taken.
    CScriptObj* AddScript(const QString& name, const SCRIPTCONDITION& condition = {});
    void DeleteScript(const QString& name);

    // Users

    const UserList& GetUserObjs() const { return m_content.users; }
    QStringList GetUserNameA() const;
    void SetUserObjs(UserList users);
    bool IsLogin() const { return m_isLoggedIn; }
    void SetLogin(bool loggedIn) { m_isLoggedIn = loggedIn; }
    const QString& GetLoginUser() const { return m_loginName; }
    UserLevel GetLoginLevel() const { return m_loginLevel; }
    void SetLoginUser(const QString& name, UserLevel level);

    // Alarms and events

    const AlarmEventList& GetAlarmEventObjs() const { return m_content.alarms; }
    /// Ends the occurrences of the present definitions first.
    void SetAlarmEventObjs(AlarmEventList definitions);
    /// The occurrences, open and ended, and the entries of the links.
    AlarmEventList& GetAlarmEventRuningObjs() { return m_runningAlarms; }
    const AlarmEventList& GetAlarmEventRuningObjs() const { return m_runningAlarms; }
    void EndOccurrences();
    void RemoveAll_AlarmEvent();

    // A run (project_running.cpp)

    /// Gives devices, variables and alarm definitions their starting state, and works out what must be
    /// polled.
    void PrepareForComm();
    /// Starts or stops every element. Starting returns those that need timed processing; the stop
    /// that follows gives the actions their designed values back.
    std::vector<std::weak_ptr<CDiagramEntity>> SetEntityStart(bool start);
    /// The first device that takes the record, or null. Its variables are left as they are.
    CVexoDeviceV2Obj* UpdateRealtimeData(const SHAREMEMORYDATA& record);
    /// The same for data from a server, which also reaches the variables.
    CVexoDeviceV2Obj* UpdateRealtimeData(RecordKind kind, const QString& uniqueId, const QString& command,
                                         QByteArrayView bytes);

    /// Queues a text for the alarm window, which takes all of them with `GetRunningAlarmEventObj`.
    void AddEventToAlarmEventDialog(const QString& text);
    QStringList GetRunningAlarmEventObj() { return std::exchange(m_queuedEvents, {}); }
    CAlarmEventObj* GetRuningAlarmEventObjByCaption(AlarmEventType type, const QString& caption) const;
    /// Gives the status to the device of that link and address (255 for all) and to its entry, and returns
    /// those.
    std::vector<CVexoDeviceV2Obj*> AddCommStatus(QByteArrayView link, int address, const QString& status);

private:
    /// The variable that the name stands for; null for a device's link and for an unknown name.
    const CVariableObj* Resolve(const ResolvedName& name) const;

    bool Load_V1(const QString& path, const QByteArray& bytes);
    bool Load_V2(const QString& path, const QByteArray& bytes);
    void InitAfterLoad();
    bool AddVariable(std::unique_ptr<CVariableObj> variable, bool digital);
    void IndexDevices();

    ProjectContent m_content;
    AlarmEventList m_runningAlarms;
    std::unordered_map<const CVexoDeviceV2Obj*, std::vector<CVariableObj*>> m_variablesOfDevice;
    QHash<QByteArray, std::vector<CVexoDeviceV2Obj*>> m_devicesOfLink;
    /// Where the search over those has sent the replies; cleared with them.
    ReplyRoutes m_replyRoutes;
    QStringList m_queuedEvents;

    QString m_path;
    QString m_appPath;
    bool m_modified = false;
    bool m_isServer = false;
    bool m_isStandalone = true;
    bool m_isLoggedIn = false;
    QString m_loginName;
    UserLevel m_loginLevel = UserLevel::Admin;
};

}  // namespace vexo
