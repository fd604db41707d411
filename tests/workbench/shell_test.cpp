#include "core/diagram/canvas/flowchart_editor.h"
#include "core/dialogelements/block_param_element.h"
#include "core/engine/win_app.h"
#include "core/forms/text_grid.h"
#include "tests/workbench/form_driver.h"
#include "workbench/alarms/alarm_sheet.h"
#include "workbench/block_params/element_page.h"
#include "workbench/shell/screen_view.h"
#include "workbench/shell/trend_view.h"
#include "workbench/shell/vexo_project.h"
#include "workbench/shell/view_area.h"
#include "workbench/shell/workbench_frame.h"

#include <QAction>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>

namespace vexo {
namespace {

class EngineersFrame : public WorkbenchFrame
{
public:
    using WorkbenchFrame::WorkbenchFrame;

private:
    bool IsForEngineers() const override { return true; }
    void OnExitAction() override {}
};

class Shell : public testing::Test
{
protected:
    Shell()
    {
        m_frame.Engine().SetProject(std::make_unique<CVexoProjectObj>(m_frame));
        m_viewer = m_frame.GetProject()->AddViewer({400, 300});
        m_frame.show();
    }

    ScratchProgramFolder m_folder;
    ScriptedPrompter m_prompter;
    CVexoWinApp m_app;
    EngineersFrame m_frame{m_app, {}};
    CVexoViewerObj* m_viewer;
};

TEST_F(Shell, AViewFollowsTheNameAndKindOfItsViewerAndLetsGoWhenClosed)
{
    m_frame.ShowViewer(m_viewer);
    m_frame.SetViewName(m_viewer->GetID(), m_viewer->GetName(), "Boiler", {500, 200});
    EXPECT_EQ(m_frame.GetActiveScreen()->windowTitle(), "Boiler");
    EXPECT_EQ(m_frame.GetActiveScreen()->GetCanvas().GetVirtualSize(), QSize(500, 200));

    m_viewer->SetViewerParams("Boiler", ViewerKind::Trend);
    m_frame.RefreshViewsOfViewer(m_viewer);
    ASSERT_EQ(m_frame.Views().GetViews().size(), 1);
    auto* trend = qobject_cast<CvexoDraftorView_Plot*>(m_frame.Views().GetActive());
    ASSERT_TRUE(trend);

    m_frame.CloseViewsOfViewer(m_viewer);
    EXPECT_FALSE(m_frame.Views().GetActive());
    EXPECT_FALSE(trend->GetDocument().GetProjectElement());
}

TEST_F(Shell, CommandsKeepTheirIconWhenTheActiveViewChanges)
{
    // A new icon at each change would put new copies of its pictures into Qt's pixmap cache.
    const qint64 icon = m_frame.Commands().toggleRun->icon().cacheKey();
    m_frame.ShowViewer(m_viewer);
    m_frame.CloseViewsOfViewer(m_viewer);
    EXPECT_EQ(m_frame.Commands().toggleRun->icon().cacheKey(), icon);
}

TEST_F(Shell, APanelTakesOnlyNumbersAndOnlyOnOk)
{
    const PLOTPARAMS designed{"Old", 1234.5678F, 0, 90, 10};
    m_viewer->SetViewerParams("Trends", ViewerKind::Trend);
    m_viewer->SetPlotParam(1, designed);
    m_frame.ShowViewer(m_viewer);
    auto& view = dynamic_cast<CvexoDraftorView_Plot&>(*m_frame.Views().GetActive());

    m_prompter.dialogs.push_back([](QDialog& dialog) {
        form::Type(dialog, "variable", "Cancelled");
        form::Type(dialog, "low alarm", "ten");
        EXPECT_FALSE(form::PressOk(dialog));
    });
    emit view.PanelButtonClicked(CVexoViewerObj::kPanels);
    EXPECT_EQ(m_prompter.dialogs.size(), 1U);
    emit view.PanelButtonClicked(1);
    EXPECT_EQ(*m_viewer->GetPlotParam(1), designed);

    m_frame.GetProject()->SetModified(false);
    m_prompter.dialogs.push_back([](QDialog& dialog) {
        form::Type(dialog, "variable", "Level");
        form::Type(dialog, "minimum", "-5");
        EXPECT_TRUE(form::PressOk(dialog));
    });
    emit view.PanelButtonClicked(1);
    EXPECT_EQ(*m_viewer->GetPlotParam(1), (PLOTPARAMS{"Level", 1234.5678F, -5, 90, 10}));
    EXPECT_TRUE(m_frame.GetProject()->IsModified());
}

TEST_F(Shell, AFunctionBlockElementOpensItsSheetInARun)
{
    auto element = std::make_unique<CDiagramBlockParam>();
    element->SetRect(Rect{10, 10, 110, 50});
    element->SetBlockTypeNo(0, 1, 0, m_frame.GetProject()->AddDevice()->GetOnlyOneID());
    m_viewer->GetEntityContainer().Add(std::move(element));
    m_frame.ShowViewer(m_viewer);
    m_frame.Engine().StartRunning();

    int sheets = 0;
    m_prompter.dialogs.assign(
        2, [&](QDialog& dialog) { sheets += dialog.findChild<CPropertyExtBlockParam*>() ? 1 : 0; });
    for (int click = 1; click <= 2; ++click) {
        QTest::mouseClick(m_frame.GetActiveScreen()->GetCanvas().viewport(), Qt::LeftButton, {}, {50, 30});
        ASSERT_TRUE(WaitFor([&] { return sheets == click; }));
    }
}

TEST_F(Shell, TheAlarmWindowOfARunLeavesTheScreenInSight)
{
    m_frame.resize(1200, 800);
    m_frame.ShowViewer(m_viewer);
    QCoreApplication::processEvents();
    const CFlowchartEditor& canvas = m_frame.GetActiveScreen()->GetCanvas();
    // The screen fills the views, which then make room for the window.
    const QSize size(1000, canvas.viewport()->height());
    m_frame.SetViewName(m_viewer->GetID(), m_viewer->GetName(), m_viewer->GetName(), size);
    m_frame.Engine().StartRunning();
    auto* window = m_frame.findChild<CPropertyAlarmEvent*>();
    ASSERT_TRUE(window && window->isVisible());
    QCoreApplication::processEvents();

    const QRect shown(canvas.viewport()->mapToGlobal(QPoint()), canvas.viewport()->size());
    const QRect frame(m_frame.mapToGlobal(QPoint()), m_frame.size());
    const QRect alarms(window->mapToGlobal(QPoint()), window->size());
    EXPECT_FALSE(alarms.intersects(shown));
    EXPECT_TRUE(frame.contains(alarms));
    EXPECT_GT(canvas.verticalScrollBar()->maximum(), 0) << "the rest of the screen is a scroll away";
}

TEST_F(Shell, TheAlarmWindowOfARunShowsWholeRowsOnAnyDisplay)
{
    m_frame.ShowViewer(m_viewer);
    std::vector<int> heights;
    for (const QSize size : {QSize(1366, 748), QSize(1920, 1060)}) {
        m_frame.resize(size);
        QCoreApplication::processEvents();
        m_frame.Engine().StartRunning();
        QCoreApplication::processEvents();
        const auto* window = m_frame.findChild<CPropertyAlarmEvent*>();
        ASSERT_TRUE(window && window->isVisible());
        const auto* grid = window->findChild<TextGrid*>("alarms");
        ASSERT_TRUE(grid && grid->isVisible());

        const int rowHeight = grid->verticalHeader()->defaultSectionSize();
        const auto height = [grid] { return grid->viewport()->height(); };
        EXPECT_TRUE(WaitFor([&] { return height() % rowHeight == 0; }, 2000))
            << "no part of a row, nor room below the last, at " << size.width() << ": " << height();
        EXPECT_GE(height() / rowHeight, 3) << size.width();
        heights.push_back(window->parentWidget()->height());
        m_frame.Engine().StopRunning();
    }
    EXPECT_EQ(heights.front(), heights.back())
        << "a larger display shows more of the screen, not a taller band";
}

TEST_F(Shell, LogoutAsksOnlyWhileSomebodyIsLoggedIn)
{
    CProjectObj& project = *m_frame.GetProject();
    project.Initialize();
    project.SetLogin(false);
    EXPECT_TRUE(project.Logout());
    EXPECT_FALSE(project.Login());

    m_prompter.dialogs.push_back(form::PressOk);
    EXPECT_TRUE(project.Login());
    EXPECT_FALSE(project.Logout());
    EXPECT_TRUE(project.IsLogin());
    m_prompter.dialogs.push_back(form::PressOk);
    EXPECT_TRUE(project.Logout());
    EXPECT_FALSE(project.IsLogin());
}

}  // namespace
}  // namespace vexo
