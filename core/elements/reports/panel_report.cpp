#include "core/elements/reports/panel_report.h"

#include "core/diagram/element_host.h"
#include "core/diagram/element_kinds.h"
#include "core/diagram/text_form.h"
#include "core/elements/reports/panel_mockup.h"
#include "core/elements/reports/report_panel.h"

namespace vexo {

PanelReport::PanelOwner::~PanelOwner()
{
    delete panel;
}

ReportPanel* PanelReport::GetPanel() const
{
    return static_cast<ReportPanel*>(m_window->panel.data());
}

void PanelReport::SetRvmReport_Market(const QStringList& markets)
{
    if (ReportPanel* panel = GetPanel())
        panel->SetMarkets(markets);
}

QString PanelReport::GetRvmReport_Market() const
{
    return GetPanel() ? GetPanel()->GetMarket() : QString();
}

void PanelReport::Serialize(Archive& archive)
{
    SerializeHead(archive, {0});
}

QString PanelReport::Export() const
{
    return HtmlButton(GetRect(), GetName(), GetTitle());
}

void PanelReport::Draw(Painter& painter, const Rect& rect)
{
    if (!GetRuning())
        DrawPanelMockup(painter, rect.Normalized(), GetZoom(), GetFont().height, HasZones());
}

void PanelReport::SetRuning(bool running)
{
    Instrument::SetRuning(running);
    delete GetPanel();
    if (running)
        CreatePanel();
}

void PanelReport::DisplayStart()
{
    if (GetRuning() && !GetPanel())
        CreatePanel();
    if (GetPanel())
        Ask(ReportRequest::Lists);
}

void PanelReport::CreatePanel()
{
    const ElementHost* view = GetContainerView();
    QWidget* surface = view ? view->GetSurface() : nullptr;
    if (!surface)
        return;

    ReportPanel* panel = nullptr;
    if (HasZones())
        panel = new CReportBottleWnd(surface);
    else
        panel = new CReportEventWnd(surface);
    m_window->panel = panel;
    QObject::connect(panel, &ReportPanel::Requested, panel, [this](ReportRequest request) { Ask(request); });
    PlacePanel();
    panel->show();
}

void PanelReport::PlacePanel()
{
    if (GetPanel() && GetContainerView())
        GetPanel()->setGeometry(GetContainerView()->GetSurfaceRect(*this));
}

void PanelReport::Ask(ReportRequest request)
{
    for (QWidget* window = GetParent2(); window; window = window->parentWidget()) {
        if (auto* partner = dynamic_cast<ReportPartner*>(window))
            return partner->OnReportRequest(*this, request);
    }
}

void CRvmReportBottle::SetRvmReport_Zone(const QStringList& zones)
{
    if (auto* panel = static_cast<CReportBottleWnd*>(GetPanel()))
        panel->SetZones(zones);
}

QStringList CRvmReportBottle::GetRvmReport_MarketAndZone() const
{
    const auto* panel = static_cast<const CReportBottleWnd*>(GetPanel());
    return panel ? QStringList(panel->GetMarket()) + panel->GetZones()
                 : QStringList(1 + kReportZones, QString());
}

void CRvmReportBottle::SetRvmReport_Report(std::span<const DailyCounts> zones)
{
    if (auto* panel = static_cast<CReportBottleWnd*>(GetPanel()))
        panel->ShowReport(zones);
}

void CRvmReportEvent::SetRvmReport_Report(const QStringList& lines)
{
    if (auto* panel = static_cast<CReportEventWnd*>(GetPanel()))
        panel->ShowReport(lines);
}

const KindRegistration kRegistration{KindRow<CRvmReportBottle>(kWithTextForm),
                                     KindRow<CRvmReportEvent>(kWithTextForm)};

}  // namespace vexo
