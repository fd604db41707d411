#include "core/platform/files.h"
#include "tests/package/support/package_fixtures.h"
#include "tests/support/small_disk.h"
#include "unpackers/explorer/about_box.h"
#include "unpackers/explorer/file_list.h"
#include "unpackers/explorer/lang_unit.h"
#include "unpackers/explorer/main_form.h"
#include "unpackers/explorer/recent_files.h"
#include "unpackers/explorer/settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QEnterEvent>
#include <QHeaderView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

namespace vexo {
namespace {

QStringList TextsOf(const FileList& list, int column)
{
    QStringList texts;
    for (int row = 0; row < list.topLevelItemCount(); ++row)
        texts << list.topLevelItem(row)->text(column);
    return texts;
}

TEST(FileList, SortsByExactSizeAndByTimeUpAndDown)
{
    const StringTable texts;
    FileList list(texts);
    list.SetFiles(ParseListing("a warning about the locale\n; tool 1.0\n; remark\ntitle\n"
                               "  4294967297 2020-01-02 03:04 {app}/huge.db\n"
                               "        1023 2021-11-01 00:00 {app}/sub/small.txt\n"
                               "     1048576 2021-02-01 00:00 medium\n",
                               texts)
                      .files);
    EXPECT_EQ(TextsOf(list, FileList::Path), QStringList({"{app}/", "{app}/sub/", ""}));
    EXPECT_EQ(TextsOf(list, FileList::Type).last(), "未知类型");

    emit list.header()->sectionClicked(FileList::Size);
    EXPECT_EQ(TextsOf(list, FileList::Size), QStringList({"1023 Byte(s)", "1.00 MB", "4.00 GB"}));
    EXPECT_EQ(list.headerItem()->text(FileList::Size), "大小 △");
    emit list.header()->sectionClicked(FileList::Time);
    EXPECT_EQ(TextsOf(list, FileList::Name), QStringList({"huge.db", "medium", "small.txt"}));
    EXPECT_EQ(list.headerItem()->text(FileList::Size), "大小");
    emit list.header()->sectionClicked(FileList::Size);
    EXPECT_EQ(TextsOf(list, FileList::Size), QStringList({"4.00 GB", "1.00 MB", "1023 Byte(s)"}));
}

TEST(History, ReopeningDropsNothingAndANewEntryDropsTheOldest)
{
    History history{{"c", "b", "a"}, 3};
    history.Add("b");
    EXPECT_EQ(history.entries, QStringList({"b", "c", "a"}));
    history.Add("d");
    EXPECT_EQ(history.entries, QStringList({"d", "b", "c"}));
}

TEST(RecentFiles, ShortCaptionsKeepTheRootTheFirstFolderAndTheName)
{
    const struct {
        const char* path;
        const char* caption;
    } cases[] = {
        {"/home/ann/setups/old/a&b.exe", "/home/../a&b.exe"},
        {"C:\\Setups\\2024\\pump.exe", "C:\\Setups\\..\\pump.exe"},
        {"/home/pump.exe", "/home/pump.exe"},
        {"/pump.exe", "/pump.exe"},
        {"pump.exe", "pump.exe"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShortenedPath(c.path), c.caption) << c.path;

    History history{{"/home/ann/setups/a&b.exe"}, 9};
    TRecentFile menu(history, "clear", nullptr);
    const auto entry = [&menu] { return menu.actions().last(); };
    EXPECT_EQ(entry()->text(), "/home/ann/setups/a&&b.exe");
    menu.SetShortCaption(true);
    EXPECT_EQ(entry()->text(), "/home/../a&&b.exe");
    EXPECT_EQ(entry()->toolTip(), "/home/ann/setups/a&b.exe");
}

TEST(About, AddressesTurnRedUnderTheMouseAndOpenAsLinks)
{
    const StringTable texts;
    TAbout box(texts, nullptr);
    auto& web = Child<LinkLabel>(box, "webAddress");
    auto& mail = Child<LinkLabel>(box, "mailAddress");
    EXPECT_EQ(web.Target(), QUrl(TAbout::kWebAddress));
    EXPECT_EQ(mail.Target(), QUrl(QString("mailto:") + TAbout::kMailAddress));

    const auto isHot = [](const QLabel& label) {
        return label.font().underline() && label.palette().color(QPalette::WindowText) == Qt::red;
    };
    EXPECT_FALSE(isHot(web));
    QEnterEvent enter({1, 1}, {1, 1}, {1, 1});
    QApplication::sendEvent(&web, &enter);
    EXPECT_TRUE(isHot(web));
    EXPECT_FALSE(isHot(mail));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&web, &leave);
    EXPECT_FALSE(isHot(web));
    EXPECT_EQ(web.palette().color(QPalette::WindowText), Qt::blue);
}

/// The parameter is the language.
class Explorer : public testing::TestWithParam<int>
{
protected:
    Explorer() { Restart(); }

    void Restart()
    {
        if (m_form)
            m_form->close();
        m_form.emplace(m_texts);
        m_form->show();
    }

    void Settle() const
    {
        ASSERT_TRUE(WaitFor([&] { return !m_form->IsBusy(); }));
    }

    void Open(const QString& package)
    {
        m_form->OpenPackage(package);
        Settle();
    }

    QAction& Action(const char* name) const { return Child<QAction>(*m_form, name); }
    QComboBox& Parameters() const { return Child<QComboBox>(*m_form, "parameters"); }
    FileList& List() const { return dynamic_cast<FileList&>(Child<QTreeWidget>(*m_form, "fileList")); }
    QString Log() const { return Child<QPlainTextEdit>(*m_form, "log").toPlainText(); }

    void Extract(const std::function<void(QDialog&)>& fillIn)
    {
        m_prompter.dialogs.push_back([&](QDialog& dialog) {
            fillIn(dialog);
            Child<QPushButton>(dialog, "ok").click();
        });
        Action("extract").trigger();
        Settle();
    }

    const ScratchProgramFolder m_folder;
    // Names that look like switches, masks, list files or the tool's error words are only names.
    const QString m_package = BuildPackage(m_folder, {{"a.txt", "top"},
                                                      {"sub/a.txt", "below"},
                                                      {"-d..", "dash"},
                                                      {"*", "star"},
                                                      {"密码错误 失败 Failed", "words"}});
    const StringTable m_texts = ChooseLanguage({}, GetParam());
    ScriptedPrompter m_prompter;
    std::optional<TFrmMain> m_form;
};

INSTANTIATE_TEST_SUITE_P(Languages, Explorer, testing::Values(kEnglishLanguage, kChineseLanguage));

TEST_P(Explorer, ExtractsExactlyTheSelectedFiles)
{
    Open(m_package);
    EXPECT_EQ(m_form->windowTitle(), "Velmarind - " + m_package);
    ASSERT_EQ(TextsOf(List(), FileList::Name),
              QStringList({"license.txt", m_texts[TextId::ScriptName], "*", "-d..", "a.txt", "a.txt",
                           "密码错误 失败 Failed"}));
    EXPECT_FALSE(Action("extract").isEnabled());

    for (const int row : {0, 1, 4, 6})
        List().topLevelItem(row)->setSelected(true);
    Action("invertSelection").trigger();
    EXPECT_EQ(Child<QLabel>(*m_form, "selectedCount").text(), m_texts[TextId::SelectedItems] + '3');
    Extract([](QDialog& dialog) { Child<QCheckBox>(dialog, "openTarget").click(); });
    EXPECT_EQ(FilesIn(m_folder.Path("out/sample")),
              Files({{"{app}/*", "star"}, {"{app}/-d..", "dash"}, {"{app}/sub/a.txt", "below"}}));
    EXPECT_EQ(m_prompter.openedInDesktop, QStringList(m_folder.Path("out/sample") + '/'));

    Action("selectAll").trigger();
    Extract([](QDialog&) {});
    EXPECT_EQ(FilesIn(m_folder.Path("out/sample")).size(), 7);
    EXPECT_EQ(m_prompter.Texts(), QStringList());

    Extract([](QDialog& dialog) { Child<QComboBox>(dialog, "folder").setEditText("a*b"); });
    EXPECT_EQ(m_prompter.Texts(), QStringList(m_texts[TextId::InvalidPath]));
}

TEST_P(Explorer, TheColumnsFitTheWindowBesideAScrollBar)
{
    Files pictures;
    for (int number = 0; number < 40; ++number)
        pictures.insert(QString("Project/Picture/picture %1.bmp").arg(number), "bitmap");
    const QString package = BuildPackage(m_folder, pictures);
    // The first start, and one after a start that opened no package and stored its widths.
    for (const char* start : {"first", "later"}) {
        Open(package);
        QCoreApplication::processEvents();
        ASSERT_TRUE(List().verticalScrollBar()->isVisible());
        EXPECT_LE(List().header()->length(), List().viewport()->width()) << start;
        EXPECT_FALSE(List().horizontalScrollBar()->isVisible()) << start;
        Restart();
        Restart();
    }
}

TEST_P(Explorer, RemembersEverythingButThePassword)
{
    const QString copy = m_folder.Write("副本 & co.run", ReadFile(m_package).value());
    const QString gone = m_folder.Write("gone.run", ReadFile(m_package).value());
    Parameters().setEditText("-q -p\"top secret\" -n");
    DropFiles(*m_form, {m_package, gone, copy});
    Settle();
    Action("selectAll").trigger();
    Extract([&](QDialog& dialog) { Child<QComboBox>(dialog, "folder").setEditText(m_folder.Path("目标")); });
    EXPECT_TRUE(Log().contains("-q -p****** -n") && !Log().contains("secret")) << Log();
    List().setColumnWidth(FileList::Type, 77);
    m_form->resize(600, 450);
    Action("showLog").trigger();
    Action("onTop").trigger();
    Action("fileManagerEntry").trigger();
    QFile::remove(gone);

    Restart();
    EXPECT_FALSE(ReadFile(m_folder.Path("Config.ini")).value().contains("secret"));
    EXPECT_EQ(Parameters().itemText(1), "-q -n");
    EXPECT_EQ(List().columnWidth(FileList::Type), 77);
    EXPECT_EQ(m_form->size(), QSize(600, 450));
    EXPECT_TRUE(Child<QPlainTextEdit>(*m_form, "log").isHidden());
    EXPECT_TRUE(m_form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(Action("fileManagerEntry").isChecked());
    Action("fileManagerEntry").trigger();
    EXPECT_EQ(ExplorerSettings::Load().folders.entries, QStringList(m_folder.Path("目标")));
    EXPECT_EQ(ExplorerSettings::Load().files.entries, QStringList({copy, m_package}));

    ASSERT_TRUE(QTest::qWaitForWindowActive(&*m_form));
    QTest::keyClick(&*m_form, Qt::Key_F11);
    Settle();
    EXPECT_EQ(m_form->windowTitle(), "Velmarind - " + copy);
}

TEST_P(Explorer, ReportsAMissingToolAndADamagedPackage)
{
    Open(m_package);
    Open(m_folder.Write("cut.run", ReadFile(m_package).value().chopped(5)));
    ASSERT_EQ(m_prompter.messages.size(), 1U);
    EXPECT_TRUE(m_prompter.Texts().last().contains(m_texts[TextId::Damaged])) << m_prompter.Texts().last();
    EXPECT_EQ(List().topLevelItemCount(), 0);

    Open(m_package);
    QFile::remove(m_folder.Path("innounp"));
    Open(m_folder.Path("cut.run"));
    EXPECT_EQ(m_prompter.Texts().last(), m_texts[TextId::ToolMissing]);
    EXPECT_EQ(m_form->windowTitle(), "Velmarind - " + m_package);
}

TEST_P(Explorer, AFailedExtractionShowsItsCauseAndHowManyFilesWereRemoved)
{
    Files files{{"zz.bin", QByteArray(1024 * 1024, 'z')}};  // the last, and more than the disk holds
    for (int number = 0; number < 30; ++number)
        files.insert(QString("f%1.txt").arg(number, 2, 10, QChar('0')), "f");
    Open(BuildPackage(m_folder, files));
    const SmallDisk disk(SmallDisk::Kind::Full, 512 * 1024);
    ASSERT_TRUE(disk.IsMounted());

    Action("selectAll").trigger();
    Extract([&](QDialog& dialog) { Child<QComboBox>(dialog, "folder").setEditText(disk.Path("target")); });
    ASSERT_EQ(m_prompter.messages.size(), 1U);
    const QString box = m_prompter.Texts().last();
    EXPECT_TRUE(box.contains(disk.Path("target/{app}/zz.bin") + ": No space left on device")) << box;
    // The 30 files, the fixture's first five but the last and the two embedded ones.
    EXPECT_TRUE(box.endsWith(m_texts[TextId::RemovedCount].arg(36))) << box;
    EXPECT_FALSE(box.contains("{app}/f")) << box;
    EXPECT_EQ(Log().count(m_texts[TextId::Removed]), 36) << Log();
}

TEST_P(Explorer, JudgesTheToolByItsWordsAndEndsItAtAWrongPassword)
{
    const QString listed = "; innounp 1.0\n title\n"
                           "           5 2024-01-02 03:04 {app}/" +
                           m_texts[TextId::Damaged] + ".txt\n";
    const QString failures[] = {m_texts[TextId::Damaged], m_texts[TextId::Failed],
                                m_texts[TextId::Error] + ": 1", m_texts[TextId::FileNotFound] + " x.dll"};
    for (const QString& failure : failures) {
        // A tool that ends well but says that it failed.
        WriteScript(m_folder, "innounp", "printf '%s\\n' '" + (listed + "; " + failure).toUtf8() + "'");
        m_prompter.messages.clear();
        Open(m_package);
        EXPECT_EQ(m_prompter.messages.size(), 1U) << failure;
        EXPECT_EQ(List().topLevelItemCount(), 0) << failure;
    }
    WriteScript(m_folder, "innounp", "printf '%s\\n' '" + listed.toUtf8() + "'");
    m_prompter.messages.clear();
    Open(m_package);
    EXPECT_EQ(m_prompter.Texts(), QStringList());
    EXPECT_EQ(List().topLevelItemCount(), 1);

    EndlessTool tool(m_folder, "innounp", ("; " + m_texts[TextId::WrongPassword]).toUtf8());
    Open(m_package);
    ASSERT_TRUE(tool.WaitUntilStarted());
    EXPECT_FALSE(tool.IsAlive());
    ASSERT_EQ(m_prompter.messages.size(), 1U);
    EXPECT_TRUE(m_prompter.Texts().last().endsWith(m_texts[TextId::WrongPassword] + "\n。"))
        << m_prompter.Texts().last();
}

TEST_P(Explorer, ClosingEndsTheTool)
{
    EndlessTool tool(m_folder, "innounp");
    m_form->OpenPackage(m_package);
    ASSERT_TRUE(tool.WaitUntilStarted());
    m_form->close();
    EXPECT_FALSE(tool.IsAlive());
    EXPECT_EQ(m_prompter.Texts(), QStringList());
}

}  // namespace
}  // namespace vexo
