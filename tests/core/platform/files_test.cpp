#include "core/platform/files.h"

#include "core/platform/paths.h"
#include "tests/support/test_support.h"

#include <csignal>
#include <sys/resource.h>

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

    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit fullDisk{10, before.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    QString error;
    const bool savedLittle = SaveFile(path, QByteArray(100, 'x'), &error);
    const bool savedMuch = SaveFile(path, QByteArray(1'000'000, 'x'));
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_FALSE(savedLittle);
    EXPECT_FALSE(savedMuch);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(ReadFile(path), "old");

    EXPECT_TRUE(SaveFile(path, QByteArray()));
    EXPECT_EQ(ReadFile(path), "");
}

}  // namespace
}  // namespace vexo
