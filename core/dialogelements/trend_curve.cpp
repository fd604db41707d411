#include "core/dialogelements/trend_curve.h"

#include "core/diagram/element_kinds.h"
#include "core/platform/std_grfx.h"

namespace vexo {

void CDiagramCurve::Init()
{
    CRealTime& plot = *m_plot;
    plot = {};
    plot.SetXNumOfTicks(60);
    plot.SetRange(0, 0, 100, 30);
    plot.EnableMemoryDraw(m_memoryDraw);
    plot.SetBackColor(m_backColor);
    if (!plot.InitialSetting(m_timing))
        return;
    plot.AddALine({kRed, 0, 30, "Voltage", "N/A", "N/A", 0, 100});
    plot.AddALine({kBlue, 0, 15, "Current", "N/A", "N/A", 0, 100});
}

void CDiagramCurve::Serialize(Archive& archive)
{
    DialogElement::Serialize(archive);
    archive.Transfer(m_backColor, m_timing.startMs, m_timing.spanSeconds, m_timing.keptSeconds,
                     m_reserved[0]);
    archive.Transfer(m_timing.rate, m_reserved[1], m_reserved[2], m_timing.labelDivisions, m_periodMs);
    archive.Transfer(m_boundary, m_axisTitles, m_grid, m_memoryDraw);
    if (archive.IsLoading())
        Init();
}

void CDiagramCurve::SetBkColor(Color color)
{
    m_backColor = color;
    m_plot->SetBackColor(color);
}

LineSettings CDiagramCurve::GetLineSettings(int line) const
{
    const CALine* found = m_plot->GetLine(line);
    return found ? found->Settings() : LineSettings{};
}

void CDiagramCurve::Draw(Painter& painter, const Rect& rect)
{
    CStdGrfx::drawframed3dBox(painter, rect);
    if (!m_plot->IsReady())
        return;

    const Painter::Scope restore(painter);
    m_plot->SetZoom(GetZoom());
    m_plot->RecalcRects(rect.Normalized());
    m_plot->BeginDraw(painter);
    DrawPlotFrame(painter);
    m_plot->DrawRealTimeLines(painter);
    m_plot->EndDraw();
}

void CDiagramCurve::DrawPlotFrame(Painter& painter) const
{
    if (m_boundary)
        m_plot->DrawBoundary(painter, kRed, 2);
    if (m_axisTitles) {
        m_plot->XAxisTitle(painter, "Time", true);
        m_plot->YAxisTitle(painter, "V/A Value", false);
    }
    m_plot->Axes(painter);
    if (m_grid)
        m_plot->Grid(painter);
}

const KindRegistration kRegistration{KindRow<CDiagramCurve>(kWithTextForm)};

}  // namespace vexo
