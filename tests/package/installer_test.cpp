#include "core/platform/files.h"
#include "tests/package/support/package_fixtures.h"
#include "tests/support/small_disk.h"

#include <QDirIterator>
#include <QRandomGenerator>

namespace vexo {
namespace {

const Files kFiles = {{"station", "program"}, {"local.ini", "shipped"}, {"图片/it's $(a) b.bmp", "picture"}};

TEST(Installer, InstallsIntoTheDefaultFolderAndNamesMissingPackages)
{
    const ScratchProgramFolder folder;
    const QString package = BuildPackage(
        folder, kFiles, "[Setup]\nAppName=It's $(false) `x`\nRequiredPackages=tar vexo-absent\n");

    const ToolResult result =
        RunTool(ToolCommand("env").Add("XDG_DATA_HOME=" + folder.Path("data")).Add(package));
    ASSERT_TRUE(result.Succeeded()) << result.output;
    EXPECT_EQ(FilesIn(folder.Path("data/vexoPlant/Publish")), kFiles);
    EXPECT_TRUE(result.output.startsWith("Handle with care.")) << result.output;
    EXPECT_TRUE(result.output.contains("It's $(false) `x` is installed")) << result.output;
    EXPECT_TRUE(result.output.endsWith("starting: vexo-absent\n")) << result.output;
}

TEST(Installer, UpdatesAStationButKeepsWhatBelongsToIt)
{
    const ScratchProgramFolder folder;
    const QString package = BuildPackage(folder, kFiles, R"(
Source: content/local.ini; DestDir: {app}; Flags: onlyifdoesntexist
[Icons]
Name: {group}/{appname}; Filename: {app}/station)");
    for (const char* name : {"station", "local.ini", "history.db"})
        folder.Write(QString("50% $plant/") + name, "old");

    ASSERT_TRUE(RunTool(ToolCommand(package).Add("50% $plant").InFolder(folder.Path())).Succeeded());
    Files expected = kFiles;
    expected["local.ini"] = expected["history.db"] = "old";
    EXPECT_EQ(FilesIn(folder.Path("50% $plant")), expected);

    const QString menuFile = qEnvironmentVariable("XDG_DATA_HOME") + "/applications/vexoPlant-Sample.desktop";
    const QStringList entry = ReadTextFile(menuFile).value().split('\n');
    EXPECT_TRUE(entry.contains("Name=Sample"));
    EXPECT_TRUE(entry.contains("Exec=\"" + folder.Path() + R"(/50%% \\$plant/station")")) << entry.join('\n');
}

/// Every folder below a folder, hidden ones included.
QStringList FoldersIn(const QString& folder)
{
    QStringList folders;
    QDirIterator found(folder, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (found.hasNext())
        folders.append(QDir(folder).relativeFilePath(found.next()));
    folders.sort();
    return folders;
}

TEST(Installer, AnInstallThatFailsHalfWayLeavesTheFolderAsItWas)
{
    const ScratchProgramFolder folder;
    Files files = kFiles;
    for (int part = 0; part < 20; ++part) {
        files[QString("lib/part%1.so").arg(part)] = "new";
        files[QString("Sound/%1/alarm.wav").arg(part)] = "new";
    }
    files["Project/Data/history.db"] = QByteArray(256 * 1024, 'n');  // more than its disk holds
    const QString package = BuildPackage(folder, files);

    // A station whose data lie on a disk of their own, which is full.
    const SmallDisk disk(SmallDisk::Kind::Full, 64 * 1024);
    ASSERT_TRUE(disk.IsMounted());
    const QString target = folder.Path("plant");
    for (const char* name : {"station", "lib/part7.so", "lib/part12.so", "Project/plant.bin"})
        folder.Write(QString("plant/") + name, "old");
    ASSERT_TRUE(QFile::link(disk.Path(), target + "/Project/Data"));
    folder.Write("plant/Project/Data/history.db", "old");
    const Files filesBefore = FilesIn(target);
    const QStringList foldersBefore = FoldersIn(target);

    const ToolResult result = RunTool(ToolCommand(package).Add(target));
    EXPECT_TRUE(result.exitCode == 1 && result.output.contains("cannot install")) << result.output;
    EXPECT_EQ(FilesIn(target), filesBefore);
    EXPECT_EQ(FoldersIn(target), foldersBefore);
    EXPECT_EQ(ReadFile(disk.Path("history.db")), "old");

    // Unpacking stops at the first write that fails, and a folder that the install made goes too.
    const QString fresh = disk.Path("fresh");
    const ToolResult intoFull = RunTool(ToolCommand(package).Add(fresh));
    EXPECT_EQ(intoFull.exitCode, 1) << intoFull.output;
    EXPECT_TRUE(
        intoFull.output.endsWith("\nSetup failed: cannot install into " + fresh + ": the disk is full.\n"))
        << intoFull.output;
    EXPECT_FALSE(intoFull.output.contains("tar:")) << intoFull.output;
    EXPECT_FALSE(QFileInfo::exists(fresh));
}

TEST(Installer, NamesWhatStoppedItsUnpackingAndLeavesNothingBehind)
{
    const ScratchProgramFolder folder;
    folder.Write("content/big.bin", QByteArray(300 * 1024, 'b'));
    // tar's warning of a time in the future, from a builder whose clock is ahead, stops nothing.
    QFile later(folder.Write("content/later.txt", "z"));
    ASSERT_TRUE(later.open(QIODevice::ReadWrite));
    later.setFileTime(QDateTime::currentDateTime().addDays(1), QFile::FileModificationTime);
    later.close();
    const QString package = BuildPackage(folder, {});
    const ToolResult installed = RunTool(ToolCommand(package).Add(folder.Path("installed")));
    EXPECT_TRUE(installed.Succeeded()) << installed.output;
    EXPECT_EQ(FilesIn(folder.Path("installed")).keys(), QStringList({"big.bin", "later.txt"}));

    const QString target = folder.Path("plant");
    const ToolResult result = RunTool(WithFileSizeLimit(ToolCommand(package).Add(target)));
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(
        result.output.contains("\nSetup failed: cannot install into " + target + ": tar: {app}/big.bin: "))
        << result.output;
    EXPECT_EQ(result.output.count("tar:"), 1) << result.output;
    EXPECT_FALSE(QFileInfo::exists(target));
}

/// What a folder holds: its files and its folders.
std::pair<Files, QStringList> Contents(const QString& folder)
{
    return {FilesIn(folder), FoldersIn(folder)};
}

TEST(Installer, RefusesANameWithALineBreakOrALinkAndWritesNothing)
{
    const ScratchProgramFolder folder;
    const QString package =
        BuildPackage(folder, kFiles, "Source: content/local.ini; DestDir: {app}; Flags: onlyifdoesntexist\n");
    const QString station = folder.Path("site/plant");
    ASSERT_TRUE(RunTool(ToolCommand(package).Add(station)).Succeeded());
    folder.Write("site/plant/local.ini", "the station's own");

    const struct {
        QList<CraftedMember> members;
        const char* target;
        const char* cause;
    } cases[] = {
        // Read by lines, the first would place the second beside the target.
        {{{"{app}/local.ini\n../.profile", "", ""}, {".profile", "evil", ""}},
         "site/plant",
         "the package holds a name with a line break: {app}/local.ini?.."},
        // Read by lines, "station" would be placed twice, and rolled back twice.
        {{{"{app}/station\nx", "", ""}},
         "site/plant",
         "the package holds a name with a line break: {app}/station?x"},
        {{{"{app}/lib/old.so", "", "/etc/passwd"}},
         "site/plant",
         "the package holds a link or a special file: {app}/lib/old.so"},
        // The folders that the install made go, the outermost too.
        {{{"{app}/shortcut", "", "station"}},
         "site/New/Line 3",
         "the package holds a link or a special file: {app}/shortcut"},
    };
    for (const auto& c : cases) {
        const QString crafted = CraftPackage(folder, package, c.members);
        const auto before = Contents(folder.Path("site"));
        const QString target = folder.Path(c.target);
        const ToolResult result = RunTool(ToolCommand(crafted).Add(target));
        EXPECT_EQ(result.exitCode, 1) << result.output;
        EXPECT_TRUE(result.output.endsWith(
            QString("Setup failed: cannot install into %1: %2.\n").arg(target, c.cause)))
            << result.output;
        EXPECT_EQ(Contents(folder.Path("site")), before) << c.cause;
    }
}

TEST(Installer, NamesWhyItCannotMakeTheFolderOrItsStage)
{
    const ScratchProgramFolder folder;
    const QString package = BuildPackage(folder, kFiles);
    const QString file = folder.Write("site/plant.txt", "in the way");
    const SmallDisk disk(SmallDisk::Kind::Full);
    ASSERT_TRUE(disk.IsMounted());
    ASSERT_TRUE(QDir().mkpath(disk.Path("Line 1")));
    ASSERT_TRUE(RunTool(ToolCommand("mount").Add("-o").Add("remount,ro").Add(disk.Path())).Succeeded());
    // Another user may run the package, but not write into the site.
    ASSERT_TRUE(QFile::setPermissions(folder.Path(), QFile::permissions(folder.Path("site"))));
    const QString site = folder.Path("site");

    const struct {
        QString target;
        QString cause;
        bool byAnotherUser = false;
    } cases[] = {
        {file + "/Line 1", "a file is in the way: " + file},
        {file, "a file is in the way: " + file},
        {disk.Path("New/Line 1"), "the disk of " + disk.Path() + " is read-only"},
        {disk.Path("Line 1"), "the disk of " + disk.Path("Line 1") + " is read-only"},
        {site + "/Line 2", "there is no permission to write in " + site, true},
        {site, "there is no permission to write in " + site, true},
    };
    for (const auto& c : cases) {
        ToolCommand command(package);
        if (c.byAnotherUser)
            command = ToolCommand("setpriv")
                          .Add("--reuid=nobody")
                          .Add("--regid=nogroup")
                          .Add("--clear-groups")
                          .Add(package);
        const ToolResult result = RunTool(command.Add(c.target));
        EXPECT_EQ(result.exitCode, 1) << result.output;
        EXPECT_TRUE(result.output.endsWith(
            QString("\nSetup failed: cannot install into %1: %2.\n").arg(c.target, c.cause)))
            << result.output;
    }
    EXPECT_EQ(ReadFile(file), "in the way");
}

TEST(Installer, AnInterruptedInstallSaysSoAndLeavesTheFolderAsItWas)
{
    const ScratchProgramFolder folder;
    Files files = kFiles;
    for (int part = 0; part < 10; ++part)
        files[QString("lib/part%1.so").arg(part)] = "new";
    const QString package = BuildPackage(folder, files);
    for (const char* name : {"station", "lib/part2.so", "history.db"})
        folder.Write(QString("site/plant/") + name, "old");
    // A mv that, at its fifth call, signals the loop that places the files and the installer that runs it.
    const QString tools = folder.Path("interrupting");
    WriteScript(folder, "interrupting/mv", R"sh(count=$(($(cat "$0.count" 2>/dev/null || echo 0) + 1))
echo "$count" >"$0.count"
[ "$count" != 5 ] || kill -s "$SIGNAL" "$PPID" "$(cat "$0.id")"
PATH=${PATH#*:} exec mv "$@")sh");
    const QString target = folder.Path("site/plant");
    const auto before = Contents(target);

    for (const char* signal : {"TERM", "INT", "HUP"}) {
        QFile::remove(tools + "/mv.count");
        const ToolResult result = RunTool(ToolCommand("env")
                                              .Add("PATH=" + tools + ':' + qEnvironmentVariable("PATH"))
                                              .Add(QString("SIGNAL=") + signal)
                                              .Add("sh")
                                              .Add("-c")
                                              .Add(R"(echo $$ >"$0"; exec "$@")")
                                              .Add(tools + "/mv.id")
                                              .Add(package)
                                              .Add(target));
        EXPECT_EQ(result.exitCode, 1) << signal;
        EXPECT_TRUE(result.output.endsWith("\nSetup was interrupted. " + target + " is as it was.\n"))
            << signal << ": " << result.output;
        EXPECT_EQ(Contents(target), before) << signal;
        EXPECT_GT(ReadFile(tools + "/mv.count").value_or("").toInt(), 5) << "not interrupted: " << signal;
    }
}

TEST(Installer, InstallsNothingWhenItIsCutOrChanged)
{
    const ScratchProgramFolder folder;
    const QByteArray intact = ReadFile(BuildPackage(folder, kFiles)).value();
    QByteArray changed = intact;
    changed[changed.size() - 40] = static_cast<char>(~changed[changed.size() - 40]);

    for (const QByteArray& damaged :
         {intact.chopped(1), intact.left(intact.indexOf("install_files()")), changed}) {
        const QString package = folder.Write("damaged.run", damaged);
        const ToolResult result = RunTool(ToolCommand("sh").Add(package).Add(folder.Path("target")));
        EXPECT_TRUE(result.exitCode == 1 && result.output.contains("incomplete")) << result.output;
        EXPECT_FALSE(QFile::exists(folder.Path("target")));
    }
}

TEST(SetupCompiler, NamesTheFaultAndKeepsTheOlderPackage)
{
    const struct {
        const char* lines;
        const char* message;
    } cases[] = {
        {"Source: absent; DestDir: {app}", "Line 11: The source file"},
        {"Source: terms.txt; DestDir: {app}/../..", "not a valid name below {app}"},
        {"Source: terms.txt; DestDir: /etc", "not a valid name below {app}"},
        {"Source: terms.txt", "\"DestDir\" is missing"},
        {"Source: \"terms.txt; DestDir: {app}", "quote is not closed"},
        {"[Icons]\nName: a; Filename: {app}/absent", "not among the files"},
        {"[Run]\nFilename: x", "Only the sections"},
        {"[Setup]\nOutputBaseFilename=../up", "not a file name"},
        {"[Setup]\nOutputDir=terms.txt", "Cannot write"},
    };
    const ScratchProgramFolder folder;
    BuildPackage(folder, kFiles);
    const Files older = FilesIn(folder.Path("out"));
    const QByteArray script = ReadFile(folder.Path("sample.iss")).value();

    for (const auto& c : cases) {
        const QString faulty = folder.Write("faulty.iss", script + c.lines);
        const ToolResult result = RunTool(ToolCommand(folder.Path("tool/iscc")).Add(faulty));
        EXPECT_EQ(result.exitCode, 2) << c.lines;
        EXPECT_TRUE(result.output.contains(c.message)) << result.output;
        EXPECT_EQ(FilesIn(folder.Path("out")), older);
    }
}

TEST(SetupCompiler, NamesWhyItCannotWriteThePackage)
{
    const ScratchProgramFolder folder;
    QByteArray noise(300 * 1024, 0);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    BuildPackage(folder, {{"noise.bin", noise}});
    const QString script = folder.Path("sample.iss");

    // The compressed payload is larger than the limit.
    const ToolResult limited = RunTool(WithFileSizeLimit(ToolCommand(folder.Path("tool/iscc")).Add(script)));
    EXPECT_EQ(limited.exitCode, 2);
    EXPECT_TRUE(limited.output.contains("Cannot compress: Write error: File too large")) << limited.output;

    const SmallDisk disk(SmallDisk::Kind::Full, 64 * 1024);
    ASSERT_TRUE(disk.IsMounted());
    const QString faulty =
        folder.Write("full.iss", ReadFile(script).value() + "[Setup]\nOutputDir=" + disk.Path().toUtf8());
    const ToolResult full = RunTool(ToolCommand(folder.Path("tool/iscc")).Add(faulty));
    EXPECT_EQ(full.exitCode, 2);
    EXPECT_TRUE(full.output.contains("Cannot write " + disk.Path("sample.run") + ": No space left on device"))
        << full.output;
    EXPECT_EQ(FilesIn(disk.Path()), Files());
}

}  // namespace
}  // namespace vexo
