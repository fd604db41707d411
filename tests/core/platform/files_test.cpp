#include "core/platform/files.h"

#include "core/platform/paths.h"
#include "tests/support/full_disk.h"
#include "tests/support/test_support.h"

namespace vexo {
namespace {

TEST(Paths, FindsStoredNamesWhateverTheirCaseAndSeparator)
{
    const ScratchProgramFolder folder;
    const QString file = folder.Write("Art/Pump.BMP", "");
    EXPECT_EQ(ProgramPath("art\\pump.bmp"), file);
    EXPECT_EQ(ProgramPath("ART\\new.bmp"), folder.Path("Art/new.bmp"));
    EXPECT_EQ(ResolvePath("/elsewhere", file), file);
}

TEST(Paths, ASnapshotFindsTheSameNamesAndLooksAtEachFolderOnce)
{
    const ScratchProgramFolder folder;
    const QString file = folder.Write("Art/Pump.BMP", "");
    {
        const FolderSnapshot snapshot;
        EXPECT_EQ(ProgramPath("art\\pump.bmp"), file);
        EXPECT_EQ(ProgramPath("ART\\new.bmp"), folder.Path("Art/new.bmp"));
        // Looked at once: a file that comes after is not seen while the snapshot lives.
        const QString later = folder.Write("Art/Fan.bmp", "");
        EXPECT_EQ(ProgramPath("art\\FAN.BMP"), folder.Path("Art/FAN.BMP"));
        const FolderSnapshot inner;
        EXPECT_EQ(ProgramPath("art\\fan.bmp"), later);
    }
    EXPECT_EQ(ProgramPath("art\\FAN.BMP"), folder.Path("Art/Fan.bmp"));
}

TEST(Paths, RefusesNamesThatLeaveTheirFolder)
{
    for (const char* name : {"", ".", "..", "../x", "a\\..\\..\\x", "/etc/passwd", "\\x", "C:\\x"})
        EXPECT_FALSE(ResolveInside("/plant", name)) << name;
    EXPECT_EQ(ResolveInside("/plant", "a\\..\\..b"), "/plant/..b");
}

TEST(Files, AFailedSaveKeepsTheOldContent)
{
    const ScratchProgramFolder folder;
    const QString path = folder.Write("plant.txt", "old");

    QString error;
    {
        const FullDisk disk(10);
        EXPECT_FALSE(SaveFile(path, QByteArray(100, 'x'), &error));
        EXPECT_FALSE(SaveFile(path, QByteArray(1'000'000, 'x')));
    }
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(ReadFile(path), "old");

    EXPECT_TRUE(SaveFile(path, QByteArray()));
    EXPECT_EQ(ReadFile(path), "");
}

}  // namespace
}  // namespace vexo
