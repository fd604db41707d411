#include "core/platform/files.h"
#include "package/format/installer_header.h"
#include "package/unpack/listing.h"
#include "package/unpack/string_table.h"
#include "tests/package/support/package_fixtures.h"
#include "tests/support/small_disk.h"

#include <QCryptographicHash>

namespace vexo {
namespace {

class UnpackTool : public testing::Test
{
protected:
    /// Runs in English, in the scratch folder, with its "fake" folder first on the search path.
    ToolCommand Command(const QStringList& arguments, const QString& searchPath = qgetenv("PATH")) const
    {
        QDir(m_folder.Path()).mkdir("scratch");
        ToolCommand command("env");
        command.Add("PATH=" + m_folder.Path("fake") + ':' + searchPath)
            .Add("TMPDIR=" + m_folder.Path("scratch"));
        command.Add(m_folder.Path("innounp")).Add("-l1033").InFolder(m_folder.Path());
        for (const QString& argument : arguments)
            command.Add(argument);
        return command;
    }

    ToolResult Run(const QStringList& arguments) const { return RunTool(Command(arguments)); }

    /// An installer with a right checksum around whatever the shell lines write.
    QString PackageAround(const QByteArray& tarCommand) const
    {
        EXPECT_TRUE(
            RunTool(ToolCommand("sh").Add("-c").Add(tarCommand + " >payload").InFolder(m_folder.Path()))
                .Succeeded());
        const QByteArray payload = ReadFile(m_folder.Path("payload")).value();
        const QByteArray checksum = QCryptographicHash::hash(payload, QCryptographicHash::Sha256).toHex();
        return m_folder.Write("made.run",
                              FormatInstallerHeader({{}, payload.size(), checksum}, {}) + payload);
    }

    const ScratchProgramFolder m_folder;
    const Files m_files = {{"a.txt", "top"}, {"sub/a.txt", "below"}, {"sub/*.txt", "star"}, {"图 1.BMP", ""}};
};

TEST_F(UnpackTool, ListsInFixedColumnsInTheLanguageAskedFor)
{
    QFile dated(m_folder.Write("content/dated", "1234567"));
    ASSERT_TRUE(dated.open(QIODevice::ReadWrite));
    dated.setFileTime(QDateTime(QDate(2021, 3, 4), QTime(5, 6)), QFile::FileModificationTime);
    const QString package = BuildPackage(m_folder, {});

    const QString english = Run({"-v", package}).output;
    EXPECT_TRUE(english.contains("\n           7 2021-03-04 05:06 {app}/dated\n-")) << english;
    EXPECT_FALSE(english.contains("license"));

    QStringList paths;
    for (const ListedFile& file :
         ParseListing(Run({"-l2052", "-v", "-m", package}).output, StringTable()).files)
        paths << file.path;
    EXPECT_EQ(paths, QStringList({"embedded/license.txt", "安装脚本.iss", "{app}/dated"}));
    EXPECT_TRUE(Run({package}).output.contains("AppVersion: 2.5"));
}

TEST_F(UnpackTool, ExtractsWhatIsSelected)
{
    const struct {
        QStringList arguments;
        Files expected;
    } cases[] = {
        {{"-x", "./{app}/a.txt"}, {{"{app}/a.txt", "top"}}},
        {{"-x", "./{app}/sub/*.txt"}, {{"{app}/sub/*.txt", "star"}}},
        {{"-x", "a.tx?"}, {{"{app}/a.txt", "top"}, {"{app}/sub/a.txt", "below"}}},
        {{"-e", "*.bmp", "@list.txt"}, {{"图 1.BMP", ""}, {"a.txt", "below"}}},
    };
    const QString package = BuildPackage(m_folder, m_files);
    m_folder.Write("list.txt", "{app}\\sub\\a.txt\r\n\r\n");

    for (const auto& c : cases) {
        const QTemporaryDir target;
        const ToolResult result =
            Run(QStringList{c.arguments[0], "-d" + target.path(), package} + c.arguments.mid(1));
        EXPECT_TRUE(result.Succeeded()) << result.output;
        EXPECT_EQ(FilesIn(target.path()), c.expected) << c.arguments.join(' ');
    }
}

TEST_F(UnpackTool, ReplacesFilesOnlyWhenTold)
{
    BuildPackage(m_folder, m_files);
    const QString existing = m_folder.Write("out/{app}/a.txt", "mine");
    EXPECT_TRUE(Run({"-x", "-cout", "sample.run"}).output.contains("was kept: {app}/a.txt"));
    EXPECT_EQ(ReadFile(existing), "mine");
    // Quiet, it names only what it replaced: the kept file and those that the first run wrote.
    const QStringList lines = Run({"-x", "-y", "-q", "-cout", "sample.run"}).output.split('\n');
    EXPECT_EQ(lines.mid(1), QStringList({"; Replaced: install_script.iss", "; Replaced: {app}/a.txt",
                                         "; Replaced: {app}/sub/*.txt", "; Replaced: {app}/sub/a.txt",
                                         "; Replaced: {app}/图 1.BMP", ""}));
    EXPECT_EQ(ReadFile(existing), "top");
}

TEST_F(UnpackTool, TellsFailureByExitCodeAndWords)
{
    const QString package = BuildPackage(m_folder, m_files);
    const QString cut = m_folder.Write("cut.run", ReadFile(package).value().chopped(9));
    const struct {
        QStringList arguments;
        int exitCode;
        const char* words;
    } cases[] = {
        {{cut}, 1, "damaged"},
        {{"-l2052", cut}, 1, "损坏"},
        {{"-l2052", "absent.run"}, 1, "; 无法找到一个必要的文件:"},
        {{package, "a.txt", "-y"}, 1, "not found: -y"},
        {{"-dterms.txt", package}, 1, "Failed"},
        {{"terms.txt"}, 1, "Not a supported Inno Setup installer"},
        {{"-z", package}, 2, "Usage:"},
    };
    for (const auto& c : cases) {
        const ToolResult result = Run(QStringList{"-x", "-dtarget"} + c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << result.output;
        EXPECT_TRUE(result.output.contains(c.words)) << result.output;
        EXPECT_FALSE(QFile::exists(m_folder.Path("target")));
    }
    EXPECT_TRUE(RunTool(Command({"terms.txt"}, "/absent")).output.contains("not found: innoextract"));
}

TEST_F(UnpackTool, RefusesHostilePackagesBeforeWritingAnything)
{
    m_folder.Write("good", "good");
    m_folder.Write("evil", "evil");
    const QByteArray renamed = "tar -czP good evil --transform ";
    const QByteArray commands[] = {
        renamed + "'s,evil,../escaped,'",
        renamed + "'s,evil,a/../../escaped,'",
        renamed + R"('s,evil,..\\escaped,')",
        renamed + "'s,evil," + m_folder.Path("escaped").toUtf8() + ",'",
        renamed + "'s,evil,forged\nline,'",
        "ln -s .. up && tar -cz good up evil --transform 's,evil,up/escaped,'",
        "ln good twin && tar -cz good twin",
        "truncate -s 1G hole && tar -czS good hole",
    };
    for (const QByteArray& command : commands) {
        const ToolResult result = Run({"-x", "-y", "-dtarget", PackageAround(command)});
        EXPECT_EQ(result.exitCode, 1) << command.constData();
        EXPECT_TRUE(result.output.contains("Refused")) << result.output;
        EXPECT_FALSE(QFile::exists(m_folder.Path("target")) || QFile::exists(m_folder.Path("escaped")));
    }
}

TEST_F(UnpackTool, DoesNotWriteThroughLinksInTheTarget)
{
    const QString package = BuildPackage(m_folder, m_files);
    const QString outside = m_folder.Write("outside/a.txt", "mine");
    ASSERT_TRUE(QDir(m_folder.Path()).mkdir("target"));
    ASSERT_TRUE(QFile::link(m_folder.Path("outside"), m_folder.Path("target/{app}")));
    ASSERT_TRUE(QFile::link(outside, m_folder.Path("target/a.txt")));

    for (const char* command : {"-x", "-e"})
        EXPECT_EQ(Run({command, "-y", "-dtarget", package, "a.txt"}).exitCode, 1);
    EXPECT_EQ(FilesIn(m_folder.Path("outside")), Files({{"a.txt", "mine"}}));
}

TEST_F(UnpackTool, NamesWhyItCannotWriteAndTakesBackWhatItHadWritten)
{
    const QString package = BuildPackage(m_folder, {{"big.bin", QByteArray(300 * 1024, 'b')}});
    const struct {
        const char* blocker;
        bool isLimited;
        const char* reason;
        bool isScriptWritten;
    } cases[] = {
        {"", true, "{app}/big.bin: File too large", true},
        {"{app}", false, "{app}: File exists", true},
        {"read-only", false, "install_script.iss: Permission denied", false},
    };
    int number = 0;
    for (const auto& c : cases) {
        const QString name = QString("target%1").arg(++number);
        const QString target = m_folder.Path(name);
        const QString blocker = c.blocker;
        if (blocker == "read-only") {
            if (geteuid() == 0)
                continue;  // root writes there all the same
            ASSERT_TRUE(QDir().mkpath(target));
            QFile::setPermissions(target, QFile::ReadOwner | QFile::ExeOwner);
        } else if (!blocker.isEmpty()) {
            m_folder.Write(name + '/' + blocker, "in the way");
        }
        const Files before = QFileInfo::exists(target) ? FilesIn(target) : Files();

        const ToolCommand tool = Command({"-x", "-d" + target, package});
        const ToolResult result = RunTool(c.isLimited ? WithFileSizeLimit(tool) : tool);

        EXPECT_EQ(result.exitCode, 1) << result.output;
        EXPECT_TRUE(result.output.contains(c.reason)) << result.output;
        EXPECT_EQ(result.output.contains("; Removed: install_script.iss\n"), c.isScriptWritten)
            << result.output;
        EXPECT_TRUE((QFileInfo::exists(target) ? FilesIn(target) : Files()) == before) << c.reason;
        EXPECT_EQ(QFileInfo::exists(target), !blocker.isEmpty()) << c.reason;
    }
}

TEST_F(UnpackTool, OnAFullDiskSaysSoAndLeavesItAsItWas)
{
    const QString package =
        BuildPackage(m_folder, {{"big.bin", QByteArray(300 * 1024, 'b')}, {"z.txt", "z"}});
    const SmallDisk disk(SmallDisk::Kind::Full, 64 * 1024);
    ASSERT_TRUE(disk.IsMounted());
    const QString kept = disk.Path("target/kept.txt");
    ASSERT_TRUE(QDir().mkpath(disk.Path("target")) && SaveFile(kept, "mine"));

    const ToolResult result = Run({"-x", "-d" + disk.Path("target"), package});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.output.contains("; Error: Failed to write: " + disk.Path("target/{app}/big.bin") +
                                       ": No space left on device\n"))
        << result.output;
    EXPECT_TRUE(result.output.endsWith("; Removed: install_script.iss\n")) << result.output;
    EXPECT_EQ(FilesIn(disk.Path()), Files({{"target/kept.txt", "mine"}}));
    EXPECT_EQ(QDir(disk.Path("target")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"kept.txt"});
}

TEST_F(UnpackTool, ReadsAnInnoSetupPackage)
{
    const Files sample = FilesIn(QCoreApplication::applicationDirPath() + "/inno_sample");
    const QString package = m_folder.Write("setup.0", sample["setup.0"]);
    m_folder.Write("setup-1.bin", sample["setup-1.bin"]);

    const QList<ListedFile> listed = ParseListing(Run({"-v", package}).output, StringTable()).files;
    ASSERT_EQ(listed.size(), 3);
    EXPECT_TRUE(listed[1].size == 6 && listed[1].time.startsWith("2021-03-1")) << listed[1].time;
    EXPECT_TRUE(Run({"-x", "-dtarget", package, "./app/a b.txt", "evil"}).Succeeded());
    EXPECT_EQ(FilesIn(m_folder.Path("target")), Files({{"app/a b.txt", "hello"}, {"evil", "evil"}}));
    EXPECT_TRUE(QDir(m_folder.Path("scratch")).isEmpty());

    m_folder.Write("setup-1.bin", QByteArray(sample["setup-1.bin"]).replace("world", "wrong"));
    EXPECT_EQ(Run({"-x", "-dother", package}).exitCode, 1);
    EXPECT_FALSE(QFile::exists(m_folder.Path("other")));
}

TEST_F(UnpackTool, HandsThePasswordToInnoextractAndReportsAWrongOne)
{
    WriteScript(m_folder, "fake/innoextract", R"(
for argument; do
    case $previous in --output-dir) out=$argument ;; --password-file) key=$(cat "$argument") ;; esac
    previous=$argument
done
[ -n "$key" ] || { echo 'Setup contains encrypted files, use the --password option' >&2; exit 0; }
[ "$key" = 'open sesame' ] || { echo 'Incorrect password provided' >&2; exit 1; }
mkdir -p "$out/app" && printf one >"$out/app/1.txt" && printf two >"$out/app/2.txt" && ln -s /etc "$out/etc")");
    const QString package = m_folder.Write("setup.exe", "MZ");

    EXPECT_EQ(Run({"-v", package}).exitCode, 3);
    EXPECT_TRUE(Run({"-l2052", "-v", "-pwrong", package}).output.contains("密码错误"));
    EXPECT_EQ(ParseListing(Run({"-v", "-popen sesame", package}).output, StringTable()).files.size(), 2);
    EXPECT_TRUE(Run({"-x", "-popen sesame", "-dtarget", package, "./app/2.txt"}).Succeeded());
    EXPECT_EQ(FilesIn(m_folder.Path("target")), Files({{"app/2.txt", "two"}}));
}

TEST_F(UnpackTool, CancellingEndsTheExtractorAndRemovesItsFolder)
{
    EndlessTool extractor(m_folder, "fake/innoextract");
    ToolRunner runner;
    runner.Start(Command({"-v", m_folder.Write("setup.exe", "MZ")}),
                 [](const ToolResult&) { ADD_FAILURE(); });
    ASSERT_TRUE(extractor.WaitUntilStarted());
    runner.Cancel();
    EXPECT_FALSE(extractor.IsAlive());
    EXPECT_TRUE(QDir(m_folder.Path("scratch")).isEmpty());
}

}  // namespace
}  // namespace vexo
