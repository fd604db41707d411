#include "core/controls/status_bar.h"
#include "core/diagram/multi_line.h"
#include "core/platform/files.h"
#include "designer/shell/bars/palette_tools.h"
#include "designer/shell/commands.h"
#include "designer/shell/library/library_bar.h"
#include "designer/shell/library/library_editor.h"
#include "designer/shell/screen/report_files.h"
#include "tests/designer/shell/designer_fixture.h"
#include "tests/support/full_disk.h"

#include <QTabBar>
#include <QToolButton>
#include <QtEndian>

#include <set>

namespace vexo::designer {
namespace {

TEST_F(Designer, EveryToolPlacesItsElement)
{
    std::set<int> kinds;
    std::size_t tools = 0;
    for (const PaletteGroup& group : GetPaletteGroups()) {
        for (const PaletteTool& tool : group.tools) {
            ++tools;
            const QString name = QString(tool.text).toLower() + " tool";
            Do(name);
            EXPECT_TRUE(form::Find<QAction>(frame, name).isChecked()) << name;
            QTest::mousePress(Canvas().viewport(), Qt::LeftButton, {}, {40, 40});
            QTest::mouseRelease(Canvas().viewport(), Qt::LeftButton, {}, {140, 100});
            if (Canvas().GetInteractMode() != InteractMode::Drawing || Canvas().GetObjectCount() == 0) {
                Click({140, 100});
                QTest::mouseDClick(Canvas().viewport(), Qt::LeftButton, {}, {60, 160});
            }
            Do("selection");
            EXPECT_FALSE(form::Find<QAction>(frame, name).isChecked()) << name;
            ASSERT_EQ(Canvas().GetObjectCount(), 1) << name;
            kinds.insert(Canvas().GetDiagramEntityContainer()->GetAt(0)->GetGraphID());
            Do("undo");
        }
    }
    EXPECT_EQ(kinds.size(), tools) << "two tools place the same kind";
}

TEST_F(Designer, DrawsAPlainPolylinePointByPoint)
{
    Do("polyline");
    EXPECT_TRUE(Canvas().IsDrawing());
    Click({20, 20});
    Click({80, 60});
    Click({140, 20});
    QTest::mouseDClick(Canvas().viewport(), Qt::LeftButton, {}, {200, 60});
    Do("selection");
    ASSERT_EQ(Canvas().GetObjectCount(), 1);
    const auto* line = dynamic_cast<const CDiagramMultiLine*>(Canvas().GetDiagramEntityContainer()->GetAt(0));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->GetGraphID(), 101);
    EXPECT_GE(line->GetPoints().size(), 3u);
}

TEST_F(Designer, EveryButtonHasAnIconAndEveryCommandAPlace)
{
    for (const QToolButton* button : frame.findChildren<QToolButton*>()) {
        if (const QAction* action = button->defaultAction(); action && !action->objectName().isEmpty()) {
            EXPECT_FALSE(button->icon().pixmap(24).isNull()) << action->objectName();
        }
    }
    for (const Command& command : AllCommands()) {
        const bool isInTreeMenu = command.need >= Need::ViewerInTree && command.need <= Need::ScriptInTree;
        const QList<QObject*> places = frame.Action(command.name).associatedObjects();
        const auto isMenu = [](const QObject* place) { return place->inherits("QMenu"); };
        EXPECT_TRUE(isInTreeMenu || std::ranges::any_of(places, isMenu)) << command.name;
    }
}

TEST_F(Designer, KeysEditTheScreenOnlyWhileItHasTheFocus)
{
    Place("rect", {40, 40});
    Place("ellipse", {140, 40});
    const auto press = [this](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(frame.windowHandle(), key, modifiers);
    };
    press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Canvas().GetSelectCount(), 2);

    for (const char* elsewhere : {"project name", "project tree"}) {
        form::Find(frame, elsewhere).setFocus();
        press(Qt::Key_Delete);
        press(Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(Canvas().GetObjectCount(), 2) << elsewhere;
    }
    prompter.files = {folder.Path("plant.vxpj")};
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QFile::exists(folder.Path("plant.vxpj")));

    Canvas().setFocus();
    press(Qt::Key_PageUp);
    EXPECT_EQ(Canvas().GetZoom(), 1.1);
    press(Qt::Key_Delete);
    EXPECT_EQ(Canvas().GetObjectCount(), 0);
}

TEST_F(Designer, TabLeadsThroughAPropertyPageBeforeItReachesOk)
{
    Place("grid", {40, 40});
    Do("select all");
    QStringList stops;
    prompter.dialogs.emplace_back([&](QDialog& sheet) {
        sheet.show();
        sheet.findChild<QTabBar*>()->setFocus();
        for (int step = 0; step < 6; ++step) {
            QTest::keyClick(sheet.focusWidget(), Qt::Key_Tab);
            stops << sheet.focusWidget()->parentWidget()->objectName();
        }
    });
    Do("properties");
    EXPECT_EQ(stops, QStringList({"Color", "Type:", "Width:", "Row count", "Col count", "buttons"}));
}

TEST_F(Designer, ZoomStopsAtItsLimits)
{
    const struct {
        double from;
        const char* command;
        double to;
    } cases[] = {{1.95, "zoom in", 2}, {2, "zoom in", 2}, {0.3, "zoom out", 0.25}, {1.1, "zoom out", 1}};
    for (const auto& c : cases) {
        Canvas().SetZoom(c.from);
        Do(c.command);
        EXPECT_EQ(Canvas().GetZoom(), c.to) << c.from;
    }
}

TEST_F(Designer, TheZoomPaneTellsTheZoomOnlyWhileAScreenIsOpen)
{
    const auto& status = *frame.findChild<CExtStatusControlBar*>();
    const auto zoomText = [&status] { return status.PaneInfoGet(status.CommandToIndex("zoom"))->text; };
    Do("zoom in");
    QCoreApplication::processEvents();
    EXPECT_EQ(zoomText(), "Zoom = 1.1");

    WillEnter();
    prompter.answers = {Answer::No};
    Do("close");
    QCoreApplication::processEvents();
    ASSERT_EQ(frame.GetActiveEditor(), nullptr);
    EXPECT_EQ(zoomText(), QString());
}

TEST_F(Designer, ExportsAWellFormedMetafile)
{
    for (const char* tool : {"rect", "tank", "button", "3d circle"})
        Place(tool, {40, 40});
    prompter.files = {folder.Path("screen.emf")};
    Do("export");
    const QByteArray file = ReadFile(folder.Path("screen.emf")).value();
    const auto word = [&](qsizetype offset) { return qFromLittleEndian<qint32>(file.data() + offset); };

    EXPECT_EQ(file.mid(40, 4), " EMF");
    EXPECT_EQ(QSize(word(16) + 1, word(20) + 1), Canvas().GetVirtualSize());
    EXPECT_EQ(word(48), file.size());
    std::map<int, int> records;
    int count = 0;
    qsizetype offset = 0;
    for (; offset + 8 <= file.size(); offset += word(offset + 4), ++count) {
        ASSERT_TRUE(word(offset + 4) >= 8 && word(offset + 4) % 4 == 0) << offset;
        ++records[word(offset)];
    }
    EXPECT_EQ(offset, file.size());
    EXPECT_EQ(word(52), count);
    EXPECT_EQ(word(file.size() - 20), 14) << "the end record";
    EXPECT_GT(records[62], 1) << "filled paths besides the paper";
    EXPECT_GT(records[64], 0) << "outlines";
    EXPECT_EQ(records[33], records[34]) << "saved and restored states";
}

class DrawLibrary : public Designer
{
protected:
    void SetUp() override
    {
        Designer::SetUp();
        Place("rect", {40, 40});
        Place("ellipse", {200, 100});
        Do("select all");
        Do("combine");
        WillEnter({{"name", "Pumps"}});
        Do("add drawlib");
    }

    CLibraryEditor& Pictures() const { return form::Find<CLibraryEditor>(frame, "library elements"); }

    const QString file = folder.Path("DrawLib/Pumps.dlb");
};

TEST_F(DrawLibrary, KeepsACompositeAndPlacesItAgain)
{
    const QSize size = Canvas().GetSelectedObject()->GetRect().Size();
    Do("add lib element");
    EXPECT_EQ(ReadFile(file).value().left(106), QByteArray(100, '\xAA') + Hex("01 00 00 00 01 00"));

    const CLibraryBar afterRestart;
    form::Choose(afterRestart, "library names", "Pumps");
    EXPECT_EQ(form::Find<CLibraryEditor>(afterRestart, "library elements").count(), 1);

    Pictures().setCurrentRow(0);
    emit Pictures().itemDoubleClicked(Pictures().item(0));
    Click({304, 200});
    ASSERT_EQ(Canvas().GetObjectCount(), 2);
    EXPECT_EQ(Canvas().GetDiagramEntityContainer()->GetAt(1)->GetRect(), Rect::FromSize({304, 200}, size));

    Do("delete lib element");
    EXPECT_EQ(ReadFile(file).value().size(), 106);
    prompter.answers = {Answer::Yes};
    Do("delete drawlib");
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(DrawLibrary, NeverHarmsAFile)
{
    Do("add lib element");
    const QByteArray whole = ReadFile(file).value();
    {
        const FullDisk full(whole.size());
        Do("add lib element");
    }
    EXPECT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(ReadFile(file), whole);
    EXPECT_EQ(Pictures().count(), 1);

    folder.Write("DrawLib/Pumps.dlb", whole.chopped(10));
    Do("add lib element");
    EXPECT_EQ(prompter.messages.size(), 2u);
    EXPECT_EQ(ReadFile(file), whole.chopped(10));

    for (const char* name : {"../outside", "..\\outside", "/tmp/outside"}) {
        frame.LibraryBar().AddLibrary(name);
        EXPECT_EQ(frame.LibraryBar().GetLibraryName(), "Pumps") << name;
    }
}

TEST_F(DrawLibrary, DeletingKeepsWhatAnotherDesignerAdded)
{
    Do("add lib element");
    CLibraryBar other;
    other.AddLibrary("Pumps");
    other.AddElement(*Canvas().GetSelectedObject());

    for (const int left : {2, 1}) {
        Pictures().setCurrentRow(0);
        Do("delete lib element");
        EXPECT_EQ(Pictures().count(), left);
    }
    EXPECT_EQ(prompter.messages.size(), 1u);
}

TEST(ReportFiles, ReadTheSamplesAndStayInsideTheirArrays)
{
    const ScratchProgramFolder folder;
    EXPECT_EQ(ReadBottleMarkets(), QStringList("Harbour Market"));
    EXPECT_EQ(ReadZones("HARBOUR market"), QStringList({"Entrance", "Car park"}));
    EXPECT_EQ(ReadZones("Elsewhere"), QStringList());
    EXPECT_EQ(ReadEvents(ReadEventMarkets().value(0)).size(), 3);

    folder.Write("Reports/harbour_bottles.ini",
                 "[Default]\nName=M\nZone_Count=2\n"
                 "[Zone_2]\nName=z\nData_Count=60\nData_1=7\nData_50=8\nData_51=9\n");
    const std::vector<DailyCounts> counts = ReadBottleCounts("m", {"", "Z", "z", "other"});
    DailyCounts expected{7};
    expected.back() = 8;
    EXPECT_EQ(counts, (std::vector<DailyCounts>{{}, expected, {}, {}}));
}

TEST_F(Designer, ABlockElementOpensWithItsCaptionLockedInARun)
{
    Place("modify block parameters", {8, 8});
    const QPoint middle = Canvas().GetDiagramEntityContainer()->GetAt(0)->GetRect().Center();
    Do("toggle run");
    std::optional<bool> isEditable;
    prompter.dialogs.emplace_back(
        [&](QDialog& sheet) { isEditable = form::Find(sheet, "caption").isEnabled(); });
    Click(middle);
    ASSERT_TRUE(WaitFor([&] { return isEditable.has_value(); }));
    EXPECT_FALSE(*isEditable);
}

TEST_F(Designer, AnswersAReportPanelInARun)
{
    Place("bottle info", {8, 8});
    Do("toggle run");
    const auto& report = dynamic_cast<PanelReport&>(*Canvas().GetDiagramEntityContainer()->GetAt(0));
    ASSERT_TRUE(report.GetPanel());
    const auto offers = [this](const QString& text) {
        return std::ranges::any_of(Canvas().findChildren<QComboBox*>(),
                                   [&](const QComboBox* list) { return list->findText(text) >= 0; });
    };
    EXPECT_TRUE(WaitFor([&] { return offers("Harbour Market"); }));
}

}  // namespace
}  // namespace vexo::designer
