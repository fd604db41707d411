#include "core/platform/files.h"
#include "core/platform/ini.h"
#include "core/platform/ini_setting.h"
#include "core/platform/net_server.h"
#include "core/platform/registry.h"
#include "tests/support/comma_locale.h"
#include "tests/support/test_support.h"

namespace vexo {
namespace {

class Ini : public testing::Test
{
protected:
    QByteArray Content() const { return ReadFile(folder.Path("a.ini")).value_or("(no file)"); }

    ScratchProgramFolder folder;
};

TEST_F(Ini, ReadsAHandEditedFileAndKeepsWhatItDoesNotChange)
{
    const QByteArray head = "\xEF\xBB\xBF; plant A\n[ default ]\n  CSV_Separator = ,\n;Port=1\nList=a, b ;c\n"
                            "Quoted=\" x \"\nOld=\xCE\xC2\xB6\xC8\n";
    folder.Write("a.ini", head + "PORT = 80abc\n\n; devices\n[Other]\nPort=2");
    CIni ini("A.INI", "DEFAULT");
    EXPECT_EQ(ini.GetString("csv_separator"), ",");
    EXPECT_EQ(ini.GetString("List"), "a, b ;c");
    EXPECT_EQ(ini.GetString("Quoted"), " x ");
    EXPECT_EQ(ini.GetString("Old"), "温度");
    EXPECT_EQ(ini.GetInt("Port", 5), 80);

    EXPECT_TRUE(ini.WriteInt("port", 81));
    EXPECT_TRUE(ini.WriteString("New", "1,2"));
    EXPECT_TRUE(ini.WriteBool("On", true, "Third"));
    EXPECT_EQ(Content(), head + "PORT=81\nNew=1,2\n\n; devices\n[Other]\nPort=2\n[Third]\nOn=1\n");

    EXPECT_TRUE(ini.DeleteSection("default"));
    EXPECT_TRUE(ini.DeleteKey("port", "other"));
    EXPECT_EQ(Content(), "\xEF\xBB\xBF; plant A\n\n; devices\n[Other]\n[Third]\nOn=1\n");
}

TEST_F(Ini, WritesTheTypedFormsUnderAnyLocale)
{
    const DecimalCommaLocale locale;
    CIni ini("a.ini", "S");
    ini.WriteDouble("real", 3.14159265);
    ini.WriteDWORD("word", 4'294'967'295);
    ini.WritePoint("point", {1000, -2});
    ini.WriteRect("rect", {10, 20, 30, 40});
    ini.WriteColRef("color", Rgb(1, 2, 3));
    EXPECT_EQ(Content(), "[S]\r\nreal=3.14159\r\nword=-1\r\npoint=(1000,-2)\r\nrect=(20,10,40,30)\r\n"
                         "color=RGB(1,2,3)\r\n");
    EXPECT_EQ(ini.GetDouble("real"), 3.14159);
    EXPECT_EQ(ini.GetDWORD("word"), 4'294'967'295);
    EXPECT_EQ(ini.GetPoint("point"), QPoint(1000, -2));
    EXPECT_EQ(ini.GetRect("rect"), (Rect{10, 20, 30, 40}));
    EXPECT_EQ(ini.GetColRef("color"), Rgb(1, 2, 3));
}

TEST_F(Ini, FallsBackOnlyForWhatIsMissing)
{
    folder.Write("a.ini", "[S]\nempty=\nshort=RGB(300, 20)\nlong=" + QByteArray(300, 'x') + "\n[T]\nn=7");
    CIni ini("a.ini", "S");
    EXPECT_EQ(ini.GetInt("empty", 5), 0);
    EXPECT_EQ(ini.GetPoint("empty", {1, 2}), QPoint(1, 2));
    EXPECT_EQ(ini.GetColRef("short", Rgb(7, 8, 9)), Rgb(44, 20, 9));
    EXPECT_EQ(ini.GetDouble("missing", 1234567), 1234570);
    EXPECT_EQ(ini.GetString("long").size(), 255);
    EXPECT_EQ(ini.GetInt("missing", 5, "T"), 5);
    EXPECT_EQ(ini.GetInt("n"), 7) << "the section sticks";

    CIni::Write("a.ini", "T", "n", "8");
    EXPECT_EQ(ini.GetInt("n"), 8);
}

TEST_F(Ini, ReadsFloatsAndSwitchesAndListsItsSections)
{
    folder.Write("a.ini", "[S]\nhuge=1e39\nno=0\nyes=2\nword=yes\n[T]\n");
    const DecimalCommaLocale locale;
    CIni ini("a.ini", "S");
    EXPECT_TRUE(ini.WriteFloat("share", 0.2F, "U"));
    EXPECT_TRUE(Content().endsWith("[U]\nshare=0.2\n"));
    EXPECT_EQ(ini.GetFloat("share"), 0.2F);
    EXPECT_EQ(ini.GetFloat("huge", 0, "S"), std::numeric_limits<float>::max());
    EXPECT_EQ(ini.GetFloat("missing", 1.5F), 1.5F);

    const struct {
        const char* key;
        bool fallback;
        bool value;
    } switches[] = {
        {"no", true, false}, {"yes", false, true}, {"word", true, false}, {"missing", true, true}};
    for (const auto& s : switches)
        EXPECT_EQ(ini.GetBool(s.key, s.fallback), s.value) << s.key;

    EXPECT_EQ(ini.GetSections(), QStringList({"S", "T", "U"}));
}

TEST_F(Ini, NoValueOrKeyChangesAnother)
{
    CIni ini("a.ini", "S");
    for (const char* value : {" padded ", "\"quoted\"", "a=b;c", ""}) {
        ini.WriteString("key", value);
        EXPECT_EQ(CIni::Read("a.ini", "S", "key", "missing"), value);
    }
    ini.WriteString("key", "x\r\nadmin=1");
    EXPECT_FALSE(ini.WriteString("admin=1\nb", "x"));
    EXPECT_EQ(ini.GetKeys(), QStringList{"key"});
}

TEST_F(Ini, AFailedWriteIsReportedAndLeavesNothing)
{
    CIni nowhere("missing/a.ini", "S");
    EXPECT_FALSE(nowhere.WriteInt("n", 1));
    EXPECT_EQ(nowhere.GetInt("n", 5), 5);

    CIni ini("a.ini", "S");
    EXPECT_FALSE(ini.WriteTogether([&] {
        ini.WriteInt("good", 1);
        ini.WriteInt("", 2);
    }));
    EXPECT_EQ(Content(), "(no file)");
    EXPECT_EQ(ini.GetInt("good", 5), 5);
}

TEST_F(Ini, OneListOfSettingsLoadsAndStores)
{
    struct Settings {
        QString name;
        int16_t offset = 0;
        bool on = false;
        std::array<float, 2> limits{};
    };
    const auto transfer = [](bool loading, Settings& settings) {
        CIni ini("a.ini", "S");
        ini.SerGet(loading, settings.name, "name");
        ini.SerGet(loading, settings.offset, "offset");
        ini.SerGet(loading, settings.on, "on");
        ini.SerGet(loading, std::span(settings.limits), "limit");
    };
    Settings stored{"pump", -3, true, {0.5F, 9}};
    transfer(false, stored);
    EXPECT_EQ(Content(), "[S]\r\nname=pump\r\noffset=-3\r\non=1\r\nlimit_0=0.5\r\nlimit_1=9\r\n");
    Settings loaded;
    transfer(true, loaded);
    EXPECT_EQ(std::tie(loaded.name, loaded.offset, loaded.on, loaded.limits),
              std::tie(stored.name, stored.offset, stored.on, stored.limits));
}

TEST_F(Ini, ADeclaredSettingReadsItsDefaultUntilWrittenAndWritesAsCIniDoes)
{
    constexpr IniSetting<int> port{"Net", "Port", 502, "&Port"};
    constexpr IniSetting<QString> host{"Net", "Host", "localhost"};
    CIni ini("a.ini", "Other");
    EXPECT_EQ(port.Read(ini), 502);
    EXPECT_EQ(host.Read(ini), "localhost");

    ASSERT_TRUE(port.Write(ini, -7));
    ASSERT_TRUE(host.Write(ini, "plc, 1"));
    EXPECT_EQ(Content(), "[Net]\r\nPort=-7\r\nHost=plc, 1\r\n");
    EXPECT_EQ(port.Read(ini), -7);
    EXPECT_EQ(host.Read(ini), "plc, 1");
}

TEST(Registry, KeysAreCreatedOpenedAndDeleted)
{
    constexpr RegistryRoot root = RegistryRoot::ClassesRoot;
    CRegistry key;
    ASSERT_TRUE(CRegistry::CreateKey(root, R"(a\b\)"));
    ASSERT_TRUE(key.Open(root, R"(A\B)"));
    EXPECT_TRUE(key.WriteString("", R"("/opt/x" "%1")"));
    EXPECT_TRUE(key.WriteString("list", ";a;;b;"));
    EXPECT_EQ(key.ReadString(""), R"("/opt/x" "%1")");
    EXPECT_EQ(key.ReadMultipleStrings("list"), (QStringList{"", "a", "", "b"}));
    EXPECT_EQ(key.ReadDWORD("list"), std::nullopt);

    EXPECT_TRUE(CRegistry::DeleteKey(root, R"(a\b)", "list"));
    EXPECT_TRUE(CRegistry::DeleteKey(root, "missing", "list"));
    EXPECT_EQ(key.ReadString("list"), std::nullopt);

    EXPECT_TRUE(CRegistry::DeleteKey(root, "a"));
    EXPECT_FALSE(key.Open(root, R"(a\b)"));
    EXPECT_FALSE(key.WriteDWORD("n", 1));
}

TEST(Registry, TheServerStartsWithTheDesktopOnlyForThatRunType)
{
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString autostart = config + "/autostart/vexoRelayd.desktop";
    EXPECT_EQ(GetNetServerRunType(), NetServerRunType::Manual);

    ASSERT_TRUE(RegisterNetServer(NetServerRunType::WithSystem, "/opt/vexoRelayd"));
    EXPECT_EQ(ReadFile(config + "/vexo/registry.ini"),
              "[HKEY_LOCAL_MACHINE\\Software\\vexoRelayd]\r\nrunType=2\r\nappPath=/opt/vexoRelayd\r\n");
    EXPECT_TRUE(QFile::exists(autostart));

    ASSERT_TRUE(RegisterNetServer(NetServerRunType::WithScada, "/opt/vexoRelayd"));
    EXPECT_EQ(GetNetServerRunType(), NetServerRunType::WithScada);
    EXPECT_EQ(GetNetServerAppPath(), "/opt/vexoRelayd");
    EXPECT_FALSE(QFile::exists(autostart));
}

}  // namespace
}  // namespace vexo
