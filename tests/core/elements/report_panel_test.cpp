#include "core/diagram/canvas/flowchart_editor.h"
#include "core/diagram/flowchart_container.h"
#include "core/elements/reports/report_panel.h"
#include "tests/core/diagram/diagram_fixtures.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QTest>

namespace vexo {
namespace {

/// A window with a canvas, which notes what its panels ask for.
class PartnerWindow : public QWidget, public ReportPartner
{
public:
    PartnerWindow() { canvas->SetDiagramEntityContainer(&container); }

    void OnReportRequest(PanelReport& element, ReportRequest request) override
    {
        requests.push_back(request);
        if (request == ReportRequest::Lists)
            element.SetRvmReport_Market({"North", "South"});
    }

    QString PaneText() const { return findChild<QPlainTextEdit*>("report text")->toPlainText(); }

    CFlowchartEntityContainer container;
    std::unique_ptr<CFlowchartEditor> canvas = std::make_unique<CFlowchartEditor>(this);
    std::vector<ReportRequest> requests;
};

TEST(ReportPanel, LivesForARunAndFollowsItsElement)
{
    PartnerWindow window;
    auto& report = Put<CRvmReportEvent>(window.container, {10, 20, 610, 320});
    report.SetRvmReport_Report({"lost"});
    EXPECT_EQ(window.findChild<ReportPanel*>(), nullptr);

    report.SetRuning(true);
    report.SetRvmReport_Report({"one", "two"});
    EXPECT_EQ(window.PaneText(), "one\ntwo\n");
    window.findChild<QPushButton*>("request")->click();
    EXPECT_EQ(window.PaneText(), "");
    report.MoveRect(5, 0);
    EXPECT_EQ(Rect::FromQRect(report.GetPanel()->geometry()), (Rect{15, 20, 615, 320}));

    report.SetRuning(false);
    EXPECT_EQ(window.findChild<ReportPanel*>(), nullptr);

    report.SetRuning(true);
    window.canvas.reset();
    EXPECT_EQ(report.GetRvmReport_Market(), "");
}

TEST(ReportPanel, AsksItsPartnerAndWritesTheCollection)
{
    PartnerWindow window;
    auto& report = Put<CRvmReportBottle>(window.container, {0, 0, 600, 300});
    report.SetRuning(true);
    ASSERT_TRUE(WaitFor([&] { return !window.requests.empty(); }));

    QTest::keyClick(window.findChild<QComboBox*>("market"), Qt::Key_Down);
    report.SetRvmReport_Zone({"A", "B"});
    window.findChild<QComboBox*>("zone 2")->setCurrentIndex(1);
    window.findChild<QPushButton*>("request")->click();
    EXPECT_EQ(window.requests,
              (std::vector{ReportRequest::Lists, ReportRequest::MarketChanged, ReportRequest::Report}));
    EXPECT_EQ(report.GetRvmReport_MarketAndZone(), (QStringList{"North", "", "B", "", ""}));

    window.findChild<QDateEdit*>("from date")->setDate({2016, 1, 30});
    window.findChild<QDateEdit*>("to date")->setDate({2016, 2, 2});
    const DailyCounts zones[] = {{}, {5, 0, 7, -1}};
    report.SetRvmReport_Report(zones);
    EXPECT_EQ(window.PaneText(), "Collecte between 30/01/2016 to the 02/02/2016 Total 12 bottle\n\n"
                                 "30/01/2016     Total 22h00     5 bottles\n"
                                 "31/01/2016     Total 22h00     0 bottles\n"
                                 "01/02/2016     Total 22h00     7 bottles\n\n\n");
}

}  // namespace
}  // namespace vexo
