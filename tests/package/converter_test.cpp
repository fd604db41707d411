#include "core/platform/files.h"
#include "package/converter/prismaturnelle_dll.h"
#include "tests/support/forged_published.h"
#include "tests/support/test_support.h"

namespace vexo {
namespace {

const QByteArray kProject = QByteArray("plant\0data", 10).repeated(500);

TEST(Converter, RestoresThePublishedProjectWithoutTouchingItsSource)
{
    const ScratchProgramFolder folder;
    const CPrismaturnelleDll converter;
    const QString source = folder.Write("Project/锅炉 v1.2.VXPJ", kProject);

    const QString published = converter.ConvertToBin(source);
    ASSERT_EQ(published, folder.Path("Project/锅炉 v1.2.bin"));
    EXPECT_LT(QFileInfo(published).size(), kProject.size() / 10);
    EXPECT_EQ(converter.ConvertToBin(published), published) << "publishing twice changes nothing";

    folder.Write("Project/锅炉 v1.2.VXPJ", "edited since");
    const QString restored = converter.ConvertFromBin(published);
    EXPECT_EQ(restored, folder.Path("Temp/锅炉 v1.2.vxpj"));
    EXPECT_EQ(ReadFile(restored), kProject);
    EXPECT_EQ(ReadFile(source), "edited since");
}

TEST(Converter, RefusesEveryChangedByteAndEveryCut)
{
    const ScratchProgramFolder folder;
    const CPrismaturnelleDll converter;
    const QByteArray intact = ReadFile(converter.ConvertToBin(folder.Write("a.vxpj", kProject))).value();

    for (qsizetype i = 0; i < intact.size(); ++i) {
        QByteArray changed = intact;
        changed[i] = static_cast<char>(changed[i] ^ 1);
        for (const QByteArray& damaged : {changed, intact.left(i)}) {
            const QString path = folder.Write("damaged.bin", damaged);
            EXPECT_EQ(converter.ConvertFromBin(path), "") << i;
            EXPECT_EQ(converter.ConvertToBin(path), "") << i;
        }
    }
}

TEST(Converter, RefusesContentThatExpandsBeyondItsBoundOrItsStatedSizeAndSaysWhy)
{
    const ScratchProgramFolder folder;
    const QByteArray zeros(10 * 1024 * 1024, '\0');
    const struct {
        quint32 statedSize;
        QByteArray content;
        const char* reason;
    } cases[] = {
        {0xFFFF'FFFF, zeros,
         "it would expand to 4096.0 MiB, more than the 128.0 MiB that a project may take"},
        {1000, zeros, "its content is damaged or does not have its stated size of 1000 bytes"},
        {quint32(kProject.size() + 1), kProject, "does not have its stated size"},
        {quint32(kProject.size()), kProject, ""},
    };
    for (const auto& c : cases) {
        const QString path = folder.Write("bomb.bin", ForgePublishedProject(c.statedSize, c.content));
        QString reason;
        const QString restored = CPrismaturnelleDll().ConvertFromBin(path, &reason);
        EXPECT_EQ(restored.isEmpty(), *c.reason != '\0') << c.reason;
        EXPECT_TRUE(reason.contains(c.reason)) << reason;
    }
    QString reason;
    EXPECT_EQ(CPrismaturnelleDll().ConvertFromBin(folder.Write("plain.bin", "VXPUB01\nshort"), &reason), "");
    EXPECT_EQ(reason, "it is damaged or incomplete, as its checksum shows");
}

TEST(Converter, FailsWithoutFileLibraryOrRoomForThePath)
{
    const ScratchProgramFolder folder;
    const QString deep = folder.Write(QString(200, 'd') + '/' + QString(60, 'p') + ".vxpj", kProject);
    EXPECT_EQ(CPrismaturnelleDll().ConvertToBin(deep), "");
    EXPECT_EQ(CPrismaturnelleDll().ConvertToBin(folder.Path("absent.vxpj")), "");
    EXPECT_EQ(CPrismaturnelleDll().ConvertFromBin(folder.Path("Project/")), "");
    EXPECT_EQ(CPrismaturnelleDll(folder.Path("libNone.so")).ConvertToBin(folder.Write("a.vxpj", kProject)),
              "");
}

}  // namespace
}  // namespace vexo
