#include "core/platform/files.h"

#include "core/platform/paths.h"

#include "tests/support/full_disk.h"
#include "tests/support/killed_save.h"
#include "tests/support/small_disk.h"
#include "tests/support/test_support.h"
#include <QDir>
#include <QFile>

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

TEST(Files, ASaveFailsWhenTheDiskIsFullOrCannotFlushAndLeavesNothingBehind)
{
    using Kind = SmallDisk::Kind;
    const struct {
        Kind kind;
        qint64 diskBytes;
        qsizetype saved;
    } cases[] = {
        {Kind::Full, 64 * 1024, 100 * 1024},
        {Kind::FailsOnFlush, 2 * 1024 * 1024, 8 * 1024 * 1024},  // each write is taken, the flush fails
    };
    for (const auto& c : cases) {
        const SmallDisk disk(c.kind, c.diskBytes);
        ASSERT_TRUE(disk.IsMounted());
        const QString path = disk.Path("plant.vxpj");
        ASSERT_TRUE(SaveFile(path, "old"));

        QString error;
        EXPECT_FALSE(SaveFile(path, QByteArray(c.saved, 'x'), &error)) << int(c.kind);
        EXPECT_EQ(error, "No space left on device");
        EXPECT_EQ(ReadFile(path), "old");
        EXPECT_FALSE(QFile::exists(UnfinishedSavePath(path)));
    }
}

TEST(Files, WhatAKilledSaveLeftIsRemovedByTheNextSave)
{
    const ScratchProgramFolder folder;
    const QString path = folder.Write("plant.vxpj", "old");
    ASSERT_TRUE(LeaveUnfinishedSave(path));
    EXPECT_EQ(ReadFile(path), "old");

    ASSERT_TRUE(SaveFile(path, "new"));
    EXPECT_FALSE(QFile::exists(UnfinishedSavePath(path)));
    EXPECT_EQ(ReadFile(path), "new");
    EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files).filter("plant"), QStringList{"plant.vxpj"});
}

}  // namespace
}  // namespace vexo
