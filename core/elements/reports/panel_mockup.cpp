#include "core/elements/reports/panel_mockup.h"

#include "core/diagram/edges.h"
#include "core/elements/reports/panel_report.h"
#include "core/platform/painter.h"

namespace vexo {

namespace {

constexpr char kSampleReport[] = "Collecte between 01/01/2016 to the 31/01/2016 Total 157.254 bottle\r\n\r\n"
                                 "01/01/2016     Total 22h00     2.457 bottles\r\n"
                                 "02/01/2016     Total 22h00     2.457 bottles\r\n"
                                 "03/01/2016     Total 22h00     2.457 bottles\r\n...";

/// Draws controls as outlines, at unzoomed places from the corner of the panel.
struct Sketch {
    Painter& painter;
    QPoint corner;
    double zoom;

    QPoint At(int x, int y) const { return corner + Zoomed(QPoint(x, y), zoom); }
    void Text(int x, int y, const QString& text) const { painter.TextOut(At(x, y), text); }

    void Box(const Rect& box) const
    {
        painter.Polyline({At(box.left, box.top), At(box.right, box.top), At(box.right, box.bottom),
                          At(box.left, box.bottom), At(box.left, box.top)});
    }

    void ComboBox(const Rect& box) const
    {
        Box(box);
        painter.Line(At(box.right - 20, box.top), At(box.right - 20, box.bottom));
        const QPoint start = At(box.right - 17, box.top + 3);
        painter.Polyline({start, At(box.right - 10, box.bottom - 3), At(box.right - 3, box.top + 3), start});
    }

    void Button(const Rect& box, const QString& caption) const
    {
        Box(box);
        Box(box.Deflated(3, 3));
        Text(box.left + 20, box.top + 5, caption);
    }

    void DateRow(int top, const QString& caption, const QString& date) const
    {
        Text(20, top, caption);
        Box({150, top, 320, top + 20});
        Text(170, top + 3, date);
    }
};

}  // namespace

void DrawPanelMockup(Painter& painter, const Rect& rect, double zoom, int fontHeight, bool withZones)
{
    painter.Clip(rect);
    painter.SetBkMode(BkMode::Transparent);
    painter.SetTextColor(kBlack);
    painter.SetFont(LOGFONT::Make(u"Arial", Truncate(fontHeight * 1.25)));
    painter.SetPen({kBlack});
    painter.SetBrush({kWhite});
    painter.Rectangle(rect);

    const Sketch sketch{painter, rect.TopLeft(), zoom};
    sketch.Text(20, 10, withZones ? "Collect Statistic" : "Log Events:");
    sketch.ComboBox({150, 10, 320, 30});
    for (int zone = 0; withZones && zone < kReportZones; ++zone) {
        const int top = 10 + 25 * zone;
        sketch.Text(360, top, QStringLiteral("Zone%1").arg(zone + 1));
        sketch.ComboBox({410, top, 580, top + 20});
    }
    sketch.DateRow(40, "From:", "01/01/2016");
    sketch.DateRow(70, "To:", "31/01/2016");
    sketch.Button({400, 130, 480, 156}, "Request");
    sketch.Button({500, 130, 580, 156}, "Export");

    const Rect pane =
        Rect::FromCorners(sketch.At(20, 165), rect.BottomRight() - Zoomed(QPoint(20, 10), zoom));
    if (!pane.IsEmpty())
        painter.DrawText(kSampleReport, pane);
}

}  // namespace vexo
