#include "core/model/project.h"

#include "core/diagram/element_kinds.h"
#include "core/platform/files.h"
#include "tests/core/device/device_fixtures.h"
#include "tests/support/full_disk.h"
#include "tests/support/killed_save.h"
#include "tests/support/small_disk.h"

#include <QProcess>

namespace vexo {
namespace {

/// An array of one object whose class is new to the archive.
QByteArray OneNew(const QByteArray& className, const QByteArray& record)
{
    return Hex("0100 FFFF 0000") + static_cast<char>(className.size()) + '\0' + className + record;
}

QByteArray Texts(std::initializer_list<QByteArray> texts)
{
    QByteArray bytes;
    for (const QByteArray& text : texts)
        bytes += StoredText(text);
    return bytes;
}

const QByteArray kNone = Hex("0000");

/// A start screen without a stored size, named in GB18030.
QByteArray StoredScreen()
{
    return StoredFlags("U", 10) + StoredText(Hex("CBCE CCE5")) + StoredInts({0, 0, 1007}) +
           StoredInts({0xFF, 0xFF00}) + StoredInts({5, 4, 6, 0}) + StoredInts({1, 1}) + kNone;
}

QByteArray StoredViewers()
{
    const QByteArray panel = StoredText("Pump") + Hex("00002041 00000000 00001041 0000803F") + StoredText("");
    return OneNew("CVexoViewerObj", StoredScreen() + StoredFlags("", 10) + panel.repeated(8));
}

QByteArray StoredDeviceStart(const QByteArray& flags)
{
    return StoredFlags("", 10) + StoredText("ID1") + StoredInts({3005, 1}) + StoredFlags(flags, 100) +
           StoredText("PLC") + StoredInts({7, 2, 19200}) +
           Texts({"RS485", "Modbus-RTU", "", "", "JRX-12DC-DA-R"}) + StoredInts({0}) + QByteArray(260, '\0') +
           StoredInts({1}) + StoredInts({0}).repeated(31);
}

QByteArray StoredBlocks()
{
    return OneNew("CDeviceDataObj", StoredFlags("", 10) + StoredText("Q") + StoredInts({0, 0, 2, 0}) +
                                        QByteArray(50, '\0') + kNone);
}

/// One digital variable of the oldest layout, no analog one, and a script.
QByteArray StoredVariablesAndScripts()
{
    return OneNew("CVariableObj", StoredFlags("", 10) + Texts({"Pump", "ID1", "Q002"}) + Hex("0000C03F")) +
           kNone +
           OneNew("CScriptObj", StoredFlags("", 100) + StoredInts({7, 1, 0, 500}) + Texts({"", "Fill"}) +
                                    Hex("0200") + Texts({"a = 1", ""}));
}

QByteArray StoredUsers()
{
    return OneNew("CUserObj",
                  QByteArray(10, '\0') + StoredText("Zoë") + StoredInts({1}) + StoredText("sesame"));
}

QByteArray StoredAlarms()
{
    const QByteArray time = Hex("E807 0100 0200 0300 0400 0500 0200 0900");
    return OneNew("CAlarmEventObj", StoredFlags("", 100) + StoredInts({0}) + time + QByteArray(16, '\0') +
                                        Texts({"Hot", "", "Pump", ">", "80", ""}) + QByteArray(16, '\0'));
}

QByteArray CurrentFile()
{
    return StoredFlags("\2keep", 100) + StoredInts({42, 2}) + Hex("0000C03F") + StoredViewers() +
           OneNew("CVexoDeviceV2Obj",
                  StoredDeviceStart("") + StoredText("pw") + StoredInts({0, 0, 1}) + StoredBlocks() + kNone) +
           StoredVariablesAndScripts() + StoredUsers() + StoredAlarms();
}

QByteArray OlderFileUpToUsers(const QByteArray& header, const QByteArray& viewers = StoredViewers())
{
    return StoredFlags(header, 100) + StoredInts({42}) + viewers +
           OneNew("CVexoDeviceObj", StoredDeviceStart("") + StoredBlocks()) + StoredVariablesAndScripts();
}

QByteArray OlderFile()
{
    return OlderFileUpToUsers(".UUU.UU") + StoredUsers() + StoredInts({1}) + Hex("00000040") +
           StoredText("MINUTE") + StoredAlarms() + Texts({"x", "y"}) + StoredInts({2}) + Hex("0000C03F");
}

class ProjectFile : public testing::Test
{
protected:
    bool Load(const QByteArray& bytes) { return project.Load(folder.Write("plant.vxpj", bytes)); }

    QByteArray Stored(CProjectObj& source)
    {
        EXPECT_TRUE(source.Store(folder.Path("stored.vxpj")));
        return ReadFile(folder.Path("stored.vxpj")).value_or(QByteArray());
    }

    ScratchProgramFolder folder;
    ScriptedPrompter prompter;
    CProjectObj project;
};

TEST_F(ProjectFile, LoadsFilesOfBothFormatsAssembledByHand)
{
    for (const QByteArray& bytes : {CurrentFile(), OlderFile()}) {
        ASSERT_TRUE(Load(bytes)) << prompter.Texts().join('\n');
        EXPECT_EQ(project.GetProjectName(), folder.Path("plant.vxpj"));
        EXPECT_EQ(project.GetVariableNameIndex(), 42);
        EXPECT_EQ(project.GetTimeSaveDatabase(), 90'000U);

        const CVexoViewerObj* screen = project.GetViewObjByID(1007);
        ASSERT_TRUE(screen);
        EXPECT_EQ(project.GetDefaultViewerName(), "宋体");
        EXPECT_EQ(screen->GetBackgroundColor(), kRed);
        EXPECT_EQ(screen->GetGridSize(), QSize(4, 6));
        EXPECT_FALSE(screen->IsGridVisible());
        EXPECT_EQ(*screen->GetPlotParam(5), (PLOTPARAMS{"Pump", 10, 0, 9, 1}));
        EXPECT_FALSE(screen->GetPlotParam(6));

        const CVariableObj* pump = project.GetVariableByName("Pump");
        ASSERT_TRUE(pump && pump->GetDeviceObj());
        EXPECT_EQ(pump->GetDefaultValue(), 1.5);
        EXPECT_EQ(pump->GetDeviceObj(), project.GetDeviceObjByID(3005));
        EXPECT_EQ(pump->GetDeviceObj()->GetCommand(0), "JRX-12DC-DA-R,7,Get,Q,0,0,2,0");

        EXPECT_EQ(project.GetScriptObjs().at(0)->GetCondition(), (SCRIPTCONDITION{true, true, false, 500}));
        EXPECT_EQ(project.GetScriptObjs().at(0)->GetScript(), QStringList({"a = 1", ""}));
        EXPECT_EQ(project.GetUserNameA(), QStringList{"Zoë"});
        EXPECT_EQ(project.GetUserObjs().at(0)->GetLevel(), UserLevel::Operator);
        EXPECT_EQ(project.GetAlarmEventObjs().at(0)->FormatCondition(), "Pump > 80");
        EXPECT_EQ(project.GetAlarmEventObjs().at(0)->FormatTime_Begin(), "2024-01-02 03:04:05 9");
    }
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(ProjectFile, AnOlderFileHandsItsSpeedToTheDevicesAndIsStoredInTheCurrentFormat)
{
    ASSERT_TRUE(Load(OlderFile()));
    const DEVICEPARAM& params = project.GetDeviceObjs().at(0)->GetParams();
    EXPECT_EQ(std::tuple(params.specifiedSpeed, params.period, params.periodUnit),
              std::tuple(true, 2.0F, PeriodUnit::Minute));
    EXPECT_TRUE(project.IsModified());
    EXPECT_TRUE(Stored(project).startsWith(2));
    EXPECT_TRUE(Load(Stored(project)));

    ASSERT_TRUE(Load(OlderFileUpToUsers("", OneNew("CViewerObj", StoredScreen()))));
    EXPECT_EQ(project.GetUserNameA(), QStringList{"Admin"});
    EXPECT_EQ(project.GetDefaultViewerName(), "宋体");
    EXPECT_EQ(project.GetTimeSaveDatabase(), 60'000U);
}

TEST_F(ProjectFile, ADamagedOlderFileKeepsWhatWasReadButIsNotOverwritten)
{
    const QByteArray cutInUsers = OlderFileUpToUsers(".U") + StoredUsers().chopped(3);
    ASSERT_TRUE(Load(cutInUsers));
    EXPECT_EQ(prompter.messages.size(), 1U);
    EXPECT_TRUE(project.GetVariableByName("Pump")->GetDeviceObj());
    // No user was read before the end, and a project without one could not be opened.
    EXPECT_EQ(project.GetUserNameA(), QStringList{"Admin"});
    EXPECT_FALSE(project.OnProjectClose());
    EXPECT_EQ(ReadFile(folder.Path("plant.vxpj")), cutInUsers);
}

TEST_F(ProjectFile, APlainPasswordStillLogsInAndIsHashedAtTheNextStore)
{
    ASSERT_TRUE(Load(CurrentFile()));
    EXPECT_TRUE(project.GetUserObjs()[0]->CheckPassword("sesame"));

    const QByteArray stored = Stored(project);
    EXPECT_TRUE(stored.startsWith("\2keep"));
    EXPECT_FALSE(stored.contains("sesame"));
    EXPECT_TRUE(stored.contains("$argon2id$"));
    ASSERT_TRUE(Load(stored));
    EXPECT_TRUE(project.GetUserObjs()[0]->CheckPassword("sesame"));
    EXPECT_FALSE(project.GetUserObjs()[0]->CheckPassword("Sesame"));
    EXPECT_FALSE(project.GetUserObjs()[0]->CheckPassword(stored.mid(stored.indexOf("$argon2id$"), 97)));
}

TEST_F(ProjectFile, EverythingComesBackAndEachFurtherStoreGivesTheSameBytes)
{
    ASSERT_TRUE(Load(CurrentFile()));
    project.Initialize();
    project.GetDeviceObjByID(3000)->SetDatas_Upload({StationBlock()});
    project.AddVariable_Analog(std::make_unique<CVariableObj>("液位_é"));
    for (const ElementKind& kind : AllElementKinds())
        project.GetViewObjByID(1001)->GetEntityContainer().Add(kind.create())->SetVariable("液位_é");
    const QByteArray first = Stored(project);
    EXPECT_FALSE(project.IsModified());

    ASSERT_TRUE(Load(first));
    const QByteArray second = Stored(project);
    ASSERT_TRUE(Load(second));
    EXPECT_TRUE(Stored(project) == second);
    EXPECT_EQ(second.size(), first.size());
    EXPECT_TRUE(project.IsVariableExist_Analog("液位_É"));
    EXPECT_EQ(project.GetViewObjByID(1001)->GetElements().size(), AllElementKinds().size());
    EXPECT_EQ(project.GetViewObjByID(1001)->GetElements()[0]->GetVariable(), "液位_é");
    EXPECT_EQ(project.GetDeviceObjByID(3000)->GetDatas_Upload().size(), 1U);
}

TEST_F(ProjectFile, EveryTruncationIsReportedAndLeavesNoHalfProject)
{
    for (const QByteArray& bytes : {CurrentFile(), OlderFile()}) {
        QFile file(folder.Write("plant.vxpj", bytes));
        for (qsizetype size = bytes.size() - 1; size >= 0; --size) {
            ASSERT_TRUE(file.resize(size));
            prompter.messages.clear();
            project.SetProjectName("before.vxpj");
            const bool loaded = project.Load(file.fileName());
            ASSERT_EQ(prompter.messages.size(), 1U) << size;
            ASSERT_FALSE(loaded && bytes.startsWith(2)) << size;
            ASSERT_EQ(project.IsProjectEmpty(), !loaded) << size;
            ASSERT_EQ(project.GetProjectName(), "") << size;
        }
    }
    EXPECT_EQ(prompter.Texts(), QStringList{"Unknown project file!"});
}

TEST_F(ProjectFile, AStoreThatFailsHalfWayChangesNothing)
{
    ASSERT_TRUE(Load(CurrentFile()));
    project.GetViewObjByID(1007)->GetEntityContainer().SetModified(true);
    prompter.files = {folder.Path("other.vxpj")};
    {
        const FullDisk disk(500);
        EXPECT_FALSE(project.OnProjectSave());
        EXPECT_FALSE(project.OnProjectSaveAs());
        EXPECT_FALSE(project.OnProjectNew());
    }
    EXPECT_EQ(prompter.messages.size(), 3U);
    EXPECT_TRUE(project.IsModified());
    EXPECT_EQ(project.GetViewerObjs().size(), 1U);
    EXPECT_EQ(project.GetProjectName(), folder.Path("plant.vxpj"));
    EXPECT_EQ(ReadFile(folder.Path("plant.vxpj")), CurrentFile());
    EXPECT_FALSE(QFile::exists(folder.Path("other.vxpj")));
}

TEST_F(ProjectFile, AFullDiskIsNamedAndTheProjectStaysChangedAndWhole)
{
    const SmallDisk disk(SmallDisk::Kind::Full, 64 * 1024);
    ASSERT_TRUE(disk.IsMounted());
    const QString path = disk.Path("plant.vxpj");
    ASSERT_TRUE(SaveFile(path, CurrentFile()));
    ASSERT_TRUE(project.Load(path));
    QFile filler(disk.Path("filler"));  // takes what room is left
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    while (filler.write(QByteArray(512, 'f')) > 0) {
    }

    project.GetViewObjByID(1007)->GetEntityContainer().SetModified(true);
    EXPECT_FALSE(project.OnProjectSave());
    EXPECT_EQ(prompter.Texts(),
              QStringList{QString("The project cannot be saved as %1: No space left on device.").arg(path)});
    EXPECT_TRUE(project.IsModified());
    EXPECT_EQ(ReadFile(path), CurrentFile());
}

TEST_F(ProjectFile, OpeningAProjectRemovesWhatAKilledSaveLeftBesideIt)
{
    const QString path = folder.Write("plant.vxpj", CurrentFile());
    ASSERT_TRUE(LeaveUnfinishedSave(path));
    ASSERT_TRUE(project.Load(path));
    EXPECT_FALSE(QFile::exists(UnfinishedSavePath(path)));
    EXPECT_EQ(project.GetViewerObjs().size(), 1U);
}

TEST_F(ProjectFile, TheResaveDriverConvertsOrSaysWhyNot)
{
    const auto resave = [&](const QByteArray& bytes) {
        const QString path = folder.Write("in.vxpj", bytes);
        QFile::setPermissions(path, QFile::ReadOwner);
        QProcess driver;
        driver.start(QCoreApplication::applicationDirPath() + "/project_resave",
                     {path, folder.Path("out.vxpj")});
        EXPECT_TRUE(driver.waitForFinished(60'000));
        return std::pair(driver.exitCode(), driver.readAllStandardError().contains("is damaged"));
    };
    EXPECT_EQ(resave(CurrentFile().chopped(1)), std::pair(1, true));
    EXPECT_EQ(resave(OlderFile()), std::pair(0, false));
    EXPECT_EQ(CProjectObj::GetProjectFileVersion(folder.Path("out.vxpj")), ProjectFormat::Current);
}

}  // namespace
}  // namespace vexo
