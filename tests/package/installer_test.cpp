#include "core/platform/files.h"
#include "tests/package/support/package_fixtures.h"
#include "tests/support/small_disk.h"

#include <QDirIterator>
#include <QRandomGenerator>

#include <csignal>

#include <sys/stat.h>

namespace vexo {
namespace {

const Files kFiles = {{"station", "program"}, {"local.ini", "shipped"}, {"图片/it's $(a) b.bmp", "picture"}};

TEST(Installer, InstallsIntoTheDefaultFolderAndNamesMissingPackages)
{
    const ScratchProgramFolder folder;
    const QString package = BuildPackage(
        folder, kFiles, "[Setup]\nAppName=It's $(false) `x`\nRequiredPackages=tar vexo-absent\n");

    // Options of the user's own for tar change nothing.
    const ToolResult result = RunTool(ToolCommand("env")
                                          .Add("XDG_DATA_HOME=" + folder.Path("data"))
                                          .Add("TAR_OPTIONS=--verbose --quoting-style=literal")
                                          .Add(package));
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

    // A folder on a disk that is full before the first write.
    ASSERT_TRUE(QDir().mkpath(fresh));
    ASSERT_FALSE(
        RunTool(ToolCommand("sh").Add("-c").Add("head -c 1M /dev/zero >" + disk.Path("filler"))).Succeeded());
    const Files fullBefore = FilesIn(disk.Path());
    const ToolResult onFull = RunTool(ToolCommand(package).Add(fresh));
    EXPECT_TRUE(
        onFull.output.endsWith("\nSetup failed: cannot install into " + fresh + ": the disk is full.\n"))
        << onFull.output;
    EXPECT_EQ(FilesIn(disk.Path()), fullBefore);
    EXPECT_TRUE(QDir(fresh).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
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

/// The command that runs a program as a user who is not root and may write only where all may.
ToolCommand AsAnotherUser(const QString& program)
{
    return ToolCommand("setpriv")
        .Add("--reuid=nobody")
        .Add("--regid=nogroup")
        .Add("--clear-groups")
        .Add(program);
}

/// What innounp says when it lists a package.
ToolResult InnounpList(const ScratchProgramFolder& folder, const QString& package)
{
    return RunTool(ToolCommand(folder.Path("innounp")).Add("-l1033").Add("-v").Add(package));
}

// What the installer refuses, innounp refuses too, so that a package that one has looked into is installed as
// it was shown, or not at all.
TEST(Installer, RefusesAPackageThatInnounpRefusesAndWritesNothing)
{
    const ScratchProgramFolder folder;
    const QString package =
        BuildPackage(folder, kFiles, "Source: content/local.ini; DestDir: {app}; Flags: onlyifdoesntexist\n");
    const QString station = folder.Path("site/plant");
    ASSERT_TRUE(RunTool(ToolCommand(package).Add(station)).Succeeded());
    folder.Write("site/plant/local.ini", "the station's own");
    using Kind = CraftedMember::Kind;

    const struct {
        QList<CraftedMember> members;
        const char* target;
        const char* cause;
    } cases[] = {
        // Read by lines, the first would place the second beside the target.
        {{{"{app}/local.ini\n../.profile", "", ""}, {".profile", "evil", ""}},
         "site/plant",
         "the package holds a name with a line break: {app}/local.ini?../.profile"},
        {{{"{app}/station\nx", "", ""}},
         "site/plant",
         "the package holds a name with a line break: {app}/station?x"},
        {{{"{app}/lib/old.so", "", "/etc/passwd"}},
         "site/plant",
         "the package holds a link or a special file: {app}/lib/old.so"},
        {{{"{app}/lib/old.so", "", "{app}/station", Kind::HardLink}},
         "site/plant",
         "the package holds a link or a special file: {app}/lib/old.so"},
        // The folders that the install made go, the outermost too, however the target is spelt.
        {{{"{app}/shortcut", "", "station"}},
         "site/New/Line 3",
         "the package holds a link or a special file: {app}/shortcut"},
        {{{"{app}/sub", "", "", Kind::Folder, 0}},
         "site/New/./T",
         "the package holds a folder entry: {app}/sub/"},
        {{{"{app}/", "", "", Kind::Folder, 0}}, "site/A/B/../C", "the package holds a folder entry: {app}/"},
        // A few bytes of the package would make a file as large as the disk.
        {{{"{app}/history.db", "end", "", Kind::SparseFile}},
         "site/plant",
         "the package holds a sparse file: {app}/history.db"},
        {{{"{app}/station", "second", ""}}, "site/plant", "the package holds {app}/station twice"},
        {{{"{app}/station/x", "", ""}},
         "site/plant",
         "the package holds {app}/station as a file and as a folder"},
        {{{"{app}/a\tb", "", ""}}, "site/plant", "the package holds an unsafe name: {app}/a?b"},
        {{{"{app}/a\rb", "", ""}}, "site/plant", "the package holds an unsafe name: {app}/a?b"},
        {{{"{app}/a\xc2\x85"
           "b",
           "", ""}},
         "site/plant",
         "the package holds an unsafe name: {app}/a?b"},
        {{{"{app}/a\\b", "", ""}}, "site/plant", "the package holds an unsafe name: {app}/a\\b"},
        {{{"{app}/a\xff"
           "b",
           "", ""}},
         "site/plant",
         "the package holds an unsafe name: {app}/a?b"},
        {{{"{app}/a\xc0\xaf"
           "b",
           "", ""}},
         "site/plant",
         "the package holds an unsafe name: {app}/a??b"},
        {{{"./{app}/a", "", ""}}, "site/plant", "the package holds an unsafe name: ./{app}/a"},
        {{{"{app}//a", "", ""}}, "site/plant", "the package holds an unsafe name: {app}//a"},
        {{{"/{app}/a", "", ""}}, "site/plant", "the package holds an unsafe name: /{app}/a"},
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
        const ToolResult listed = InnounpList(folder, crafted);
        EXPECT_EQ(listed.exitCode, 1) << c.cause << ": " << listed.output;
    }

    // Names that are odd but sound are taken by both.
    for (const QByteArray name : {"{app}/图片/ü b", "{app}/-x",
                                  "{app}/a\xc2\xa0"
                                  "b",
                                  "{app}/\xf0\x9f\x94\xa5"}) {
        const QString crafted = CraftPackage(folder, package, {{name, "odd", ""}});
        const QString target = folder.Path("odd");
        EXPECT_TRUE(RunTool(ToolCommand(crafted).Add(target)).Succeeded()) << name.constData();
        EXPECT_EQ(ReadFile(target + '/' + QString::fromUtf8(name).mid(6)), "odd") << name.constData();
        const ToolResult listed = InnounpList(folder, crafted);
        EXPECT_TRUE(listed.Succeeded() && listed.output.contains(QString::fromUtf8(name))) << listed.output;
    }
}

// A file of the package where the station has a folder would take the folder's contents with it.
TEST(Installer, RefusesAMemberOfAnotherKindThanTheStationHoldsByName)
{
    const ScratchProgramFolder folder;
    const QString package = BuildPackage(folder, kFiles);
    const QString station = folder.Path("site/plant");
    folder.Write("site/plant/Project/Data/history.db", "history");
    folder.Write("site/plant/Sound", "a file");
    folder.Write("site/plant/Project/Config/plant.ini", "settings");
    ASSERT_TRUE(
        RunTool(ToolCommand("chown").Add("-R").Add("nobody:nogroup").Add(folder.Path("site"))).Succeeded());
    ASSERT_TRUE(QFile::setPermissions(folder.Path(), QFile::permissions(folder.Path("site"))));
    ASSERT_EQ(mkfifo((station + "/pipe").toLocal8Bit().constData(), 0644), 0);
    ASSERT_TRUE(QFile::setPermissions(station + "/Project/Config", QFile::ReadOwner | QFile::ExeOwner));
    const auto before = Contents(station);

    const struct {
        QByteArray member;
        QString cause;
    } cases[] = {
        {"{app}/Project/Data", "a folder is in the way: " + station + "/Project/Data"},
        {"{app}/Sound/alarm.wav", "a file is in the way: " + station + "/Sound"},
        {"{app}/pipe", "a special file is in the way: " + station + "/pipe"},
        {"{app}/Project/Config/plant.ini",
         "there is no permission to write in " + station + "/Project/Config"},
        {"{app}/Project/Config/new/a.ini",
         "there is no permission to write in " + station + "/Project/Config"},
    };
    for (const auto& c : cases) {
        const QString crafted = CraftPackage(folder, package, {{c.member, "new", ""}});
        const ToolResult result = RunTool(AsAnotherUser(crafted).Add(station));
        EXPECT_EQ(result.exitCode, 1) << result.output;
        EXPECT_TRUE(result.output.endsWith(
            QString("\nSetup failed: cannot install into %1: %2.\n").arg(station, c.cause)))
            << result.output;
        EXPECT_EQ(Contents(station), before) << c.member.constData();
    }
}

/// The permission bits of a file, setuid, setgid and sticky among them.
int ModeOf(const QString& path)
{
    struct stat status {
    };
    return stat(path.toLocal8Bit().constData(), &status) == 0 ? static_cast<int>(status.st_mode & 07777) : -1;
}

TEST(Installer, PlacesFilesAndFoldersWithTheModesOfAStation)
{
    const ScratchProgramFolder folder;
    const QString package = BuildPackage(folder, kFiles);
    const QString crafted = CraftPackage(folder, package,
                                         {{"{app}/bin/tool", "tool", "", CraftedMember::Kind::File, 06777},
                                          {"{app}/open.ini", "open", "", CraftedMember::Kind::File, 0666},
                                          {"{app}/locked.ini", "locked", "", CraftedMember::Kind::File, 0}});
    const QString target = folder.Path("plant");
    const ToolResult result =
        RunTool(ToolCommand("sh").Add("-c").Add("umask 077; exec \"$@\"").Add("sh").Add(crafted).Add(target));
    ASSERT_TRUE(result.Succeeded()) << result.output;
    EXPECT_EQ(ModeOf(target), 0755);
    EXPECT_EQ(ModeOf(target + "/bin"), 0755);
    EXPECT_EQ(ModeOf(target + "/bin/tool"), 0755);
    EXPECT_EQ(ModeOf(target + "/open.ini"), 0644);
    EXPECT_EQ(ModeOf(target + "/locked.ini"), 0644);
    EXPECT_EQ(ModeOf(target + "/station"), 0644);
}

// A normal user's install reads nothing of the target but what the package places, and a failed one leaves
// nothing that stops the next.
TEST(Installer, AnUnprivilegedInstallMindsOnlyWhatThePackageHolds)
{
    const ScratchProgramFolder folder;
    const QString package = BuildPackage(folder, kFiles);
    const QString disk = folder.Path("disk");
    ASSERT_TRUE(QDir().mkpath(disk + "/lost+found"));
    ASSERT_TRUE(
        QFile::setPermissions(disk + "/lost+found", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    ASSERT_TRUE(RunTool(ToolCommand("chown").Add("nobody:nogroup").Add(disk)).Succeeded());
    ASSERT_TRUE(QFile::setPermissions(folder.Path(), QFile::permissions(folder.Path("out"))));

    for (const char* locked : {"{app}/", "{app}/sub/"}) {
        const QString crafted = CraftPackage(
            folder, package, {{locked, "", "", CraftedMember::Kind::Folder, 0}, {"{app}/sub/a", "a", ""}});
        const ToolResult result = RunTool(AsAnotherUser(crafted).Add(disk));
        EXPECT_EQ(result.exitCode, 1) << result.output;
        EXPECT_TRUE(result.output.endsWith(QString(": the package holds a folder entry: %1.\n").arg(locked)))
            << result.output;
        EXPECT_EQ(QDir(disk).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList("lost+found"));
    }
    // A stage that a kill left behind, with a folder that its user may not read.
    ASSERT_TRUE(QDir().mkpath(disk + "/.setup.left/locked"));
    ASSERT_TRUE(
        RunTool(ToolCommand("chown").Add("-R").Add("nobody:nogroup").Add(disk + "/.setup.left")).Succeeded());
    ASSERT_TRUE(QFile::setPermissions(disk + "/.setup.left/locked", {}));
    for (const char* install : {"new", "update"}) {
        const ToolResult result = RunTool(AsAnotherUser(package).Add(disk));
        EXPECT_TRUE(result.Succeeded()) << install << ": " << result.output;
        EXPECT_EQ(FilesIn(disk), kFiles) << install;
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
    ASSERT_TRUE(QDir().mkpath(disk.Path("Line 2/图片")));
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
        {disk.Path("Line 2"), "the disk of " + disk.Path("Line 2/图片") + " is read-only"},
        {site + "/Line 2", "there is no permission to write in " + site, true},
        {site, "there is no permission to write in " + site, true},
    };
    for (const auto& c : cases) {
        const ToolCommand command = c.byAnotherUser ? AsAnotherUser(package) : ToolCommand(package);
        const ToolResult result = RunTool(ToolCommand(command).Add(c.target));
        EXPECT_EQ(result.exitCode, 1) << result.output;
        EXPECT_TRUE(result.output.endsWith(
            QString("\nSetup failed: cannot install into %1: %2.\n").arg(c.target, c.cause)))
            << result.output;
    }
    EXPECT_EQ(ReadFile(file), "in the way");
}

/// A program in a folder of its own that, at its call number `at`, sends SIGNAL to the processes that the
/// shell words in WHOM name; the installer's shell writes its number into PROGRAM.id. Then it runs the real
/// program.
QString WriteInterrupter(const ScratchProgramFolder& folder, const QString& program, int at)
{
    WriteScript(folder, "interrupting/" + program,
                QString(R"sh(count=$(($(cat "$0.count" 2>/dev/null || echo 0) + 1))
echo "$count" >"$0.count"
id=$(cat "$0.id")
[ "$count" != %1 ] || eval kill -s "$SIGNAL" $WHOM
PATH=${PATH#*:} exec %2 "$@")sh")
                    .arg(at)
                    .arg(program)
                    .toUtf8());
    return folder.Path("interrupting");
}

/// Runs an installer with the interrupters of WriteInterrupter first on its path.
ToolResult RunInterrupted(const QString& tools, const QString& program, const char* signal, const char* whom,
                          const ToolCommand& installer)
{
    QFile::remove(tools + '/' + program + ".count");
    ToolCommand command = ToolCommand("env")
                              .Add("PATH=" + tools + ':' + qEnvironmentVariable("PATH"))
                              .Add(QString("SIGNAL=") + signal)
                              .Add(QString("WHOM=") + whom)
                              .Add("sh")
                              .Add("-c")
                              .Add(R"(echo $$ >"$0"; exec "$@")")
                              .Add(tools + '/' + program + ".id")
                              .Add(installer.Program());
    for (const QString& argument : installer.Arguments())
        command.Add(argument);
    return RunTool(command);
}

TEST(Installer, AnInterruptedInstallSaysSoAndLeavesTheFolderAsItWas)
{
    const ScratchProgramFolder folder;
    Files files = kFiles;
    for (int part = 0; part < 200; ++part)
        files[QString("lib/part%1.so").arg(part)] = "new";
    const QString package = BuildPackage(folder, files);
    for (const char* name : {"station", "lib/part2.so", "history.db"})
        folder.Write(QString("site/plant/") + name, "old");
    const QString tools = WriteInterrupter(folder, "mv", 5);
    const QString target = folder.Path("site/plant");
    const auto before = Contents(target);

    const struct {
        const char* signal;
        const char* whom;  ///< $PPID is what runs mv, $id the installer's shell
    } cases[] = {{"TERM", "$PPID $id"}, {"INT", "$PPID $id"}, {"HUP", "$PPID $id"}, {"TERM", "$id"}};
    for (const auto& c : cases) {
        const ToolResult result =
            RunInterrupted(tools, "mv", c.signal, c.whom, ToolCommand(package).Add(target));
        EXPECT_EQ(result.exitCode, 1) << c.signal;
        EXPECT_TRUE(result.output.endsWith("\nSetup was interrupted. " + target + " is as it was.\n"))
            << c.signal << ": " << result.output;
        EXPECT_EQ(Contents(target), before) << c.signal;
        // It stops at the next file, and moves back only the few that it had placed.
        const int calls = ReadFile(tools + "/mv.count").value_or("").toInt();
        EXPECT_TRUE(calls >= 5 && calls < 20) << calls << " calls of mv: " << c.signal << ' ' << c.whom;
    }

    // A signal to the shell alone while it unpacks ends the unpacking, which would otherwise go on for long.
    WriteScript(folder, "interrupting/tar", R"sh(if [ "$1" = -xzf ]; then
    echo $$ >"$0.unpacking"
    kill -s TERM "$(cat "$0.id")"
    exec sleep 600
fi
PATH=${PATH#*:} exec tar "$@")sh");
    const ToolResult unpacking = RunInterrupted(tools, "tar", "TERM", "", ToolCommand(package).Add(target));
    EXPECT_TRUE(unpacking.output.endsWith("\nSetup was interrupted. " + target + " is as it was.\n"))
        << unpacking.output;
    EXPECT_EQ(Contents(target), before);
    const int unpacker = ReadFile(tools + "/tar.unpacking").value_or("").trimmed().toInt();
    EXPECT_TRUE(unpacker > 0 && kill(unpacker, 0) != 0) << "still unpacking: " << unpacker;
}

TEST(Installer, TakesBackTheMenuEntriesOfAnInstallThatFails)
{
    const ScratchProgramFolder folder;
    QByteArray icons = "[Icons]\n";
    for (int entry = 0; entry < 400; ++entry)
        icons += QString("Name: {group}/Entry %1; Filename: {app}/station\n").arg(entry).toUtf8();
    const QString package = BuildPackage(folder, kFiles, icons);
    const QString data = folder.Path("data");
    const QString kept = folder.Write("data/applications/vexoPlant-Entry-7.desktop", "the user's own");
    const QString target = folder.Path("plant");
    const ToolCommand installer = ToolCommand("env").Add("XDG_DATA_HOME=" + data).Add(package).Add(target);

    // sed writes the command of each entry: the signal comes while the menu is written.
    const QString tools = WriteInterrupter(folder, "sed", 200);
    const ToolResult interrupted = RunInterrupted(tools, "sed", "TERM", "$id", installer);
    EXPECT_TRUE(interrupted.output.endsWith("\nSetup was interrupted. " + target + " is as it was.\n"))
        << interrupted.output;
    EXPECT_EQ(FilesIn(data), Files({{"applications/vexoPlant-Entry-7.desktop", "the user's own"}}));
    EXPECT_FALSE(QFileInfo::exists(target));

    // A data folder on a full disk: an entry is cut short, and the folders made for it go too.
    const SmallDisk disk(SmallDisk::Kind::Full, 16 * 1024);
    ASSERT_TRUE(disk.IsMounted());
    ASSERT_FALSE(
        RunTool(ToolCommand("sh").Add("-c").Add("head -c 1M /dev/zero >" + disk.Path("filler"))).Succeeded());
    const ToolResult full =
        RunTool(ToolCommand("env").Add("XDG_DATA_HOME=" + disk.Path("share")).Add(package).Add(target));
    EXPECT_TRUE(full.output.endsWith(": the disk is full.\n")) << full.output;
    EXPECT_TRUE(full.output.contains("Setup failed: the menu entry " + disk.Path("share/applications/")))
        << full.output;
    EXPECT_EQ(QDir(disk.Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList("filler"));
    EXPECT_FALSE(QFileInfo::exists(target));

    ASSERT_TRUE(RunTool(installer).Succeeded());
    EXPECT_EQ(QDir(data + "/applications").count() - 2, 400u);
    EXPECT_NE(ReadFile(kept), "the user's own");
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
