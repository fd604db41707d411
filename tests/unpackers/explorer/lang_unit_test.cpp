#include "tests/support/test_support.h"
#include "unpackers/explorer/lang_unit.h"

namespace vexo {
namespace {

TEST(Language, FollowsTheArgumentsThenTheUserThenEnglish)
{
    const ScratchProgramFolder folder;
    folder.Write("Languages/1031.lng", "107=\"Öffnen\"\r\n101=\"Serif; 11; bu\"\r\n");
    folder.Write("Languages/1036.lng", "not a language file");
    const struct {
        QStringList arguments;
        int userLanguage;
        int language;
        const char* open;
    } cases[] = {
        {{}, 2052, 2052, "打开"},
        {{"-L1033"}, 2052, 1033, "Open"},
        {{"-l1033", "a.run", "-l1031"}, 2052, 1031, "Öffnen"},
        {{"-l1033", "-L123"}, 2052, 2052, "打开"},
        {{"-Labc"}, 1049, 1033, "Open"},
        {{}, 1036, 1033, "Open"},
    };
    for (const auto& c : cases) {
        const StringTable texts = ChooseLanguage(c.arguments, c.userLanguage);
        EXPECT_EQ(texts.LanguageId(), c.language) << c.arguments.join(' ');
        EXPECT_EQ(texts[TextId::Open], c.open);
    }

    const StringTable german = ChooseLanguage({}, 1031);
    EXPECT_EQ(german[TextId::Close], "关闭");
    QWidget form;
    SetFormFont(form, german);
    EXPECT_TRUE(form.font().pointSize() == 11 && form.font().bold() && !form.font().italic());

    QFile::remove(folder.Path("Languages/1033.lng"));
    EXPECT_EQ(ChooseLanguage({}, 1049).LanguageId(), 1049);
    EXPECT_EQ(ToDialogFilter(ChooseLanguage({}, 1049)[TextId::PackageFilter]),
              "Inno Setup EXE 文件 (*.exe *.run);;所有文件 (*)");
}

TEST(Language, EnglishLacksNoText)
{
    const StringTable english = ChooseLanguage({}, kEnglishLanguage);
    for (int id = 101; id < 400; ++id) {
        const QString builtIn = StringTable()[static_cast<TextId>(id)];
        EXPECT_TRUE(builtIn.isEmpty() || english[static_cast<TextId>(id)] != builtIn) << id;
    }
}

}  // namespace
}  // namespace vexo
