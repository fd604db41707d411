#pragma once

#include "core/platform/color.h"
#include "core/platform/font.h"
#include "core/platform/geometry.h"

namespace vexo {

class Painter;
enum class Marker;

/// The frame of a plot: lays out an area and draws its background, axes, grid, titles and legend.
/// Call `RecalcRects` first, then `BeginDraw`. Each drawing operation leaves the painter as it found it.
class CGraphics
{
public:
    virtual ~CGraphics() = default;

    /// False, with nothing changed, for a range that the plot cannot show.
    virtual bool SetRange(double xMin, double yMin, double xMax, double yMax) = 0;

    // Layout

    void RecalcRects(const Rect& area);
    /// The fractions of the area between which the plot and its margins lie.
    void SetRatio(double left, double top, double right, double bottom);
    /// Lays out for a printer's page. It holds until `EndDraw`.
    void SetPrintScale(QSize page, const Rect& area);
    /// The plot with its margins, and the part of it that shows data.
    const Rect& GetPixelRect() const { return m_pixels; }
    const Rect& GetPlotRect() const { return m_plot; }

    // Drawing

    /// Paints the background. With memory drawing on, also clips to the area until the painter's scope ends.
    void BeginDraw(Painter& painter) const;
    void EndDraw() { m_printing = false; }
    /// The zoom of the screen it is drawn on. The smallest font, 10 pixels high at zoom 1, shrinks and grows
    /// with it, so that a zoomed plot keeps its proportions.
    void SetZoom(double zoom) { m_zoom = zoom; }

    void Axes(Painter& painter) const;
    virtual void Grid(Painter& painter) const;
    void Title(Painter& painter, const QString& text, bool below) const;
    void XAxisTitle(Painter& painter, const QString& text, bool below) const;
    void YAxisTitle(Painter& painter, const QString& text, bool onTheRight) const;
    void DrawBoundary(Painter& painter, Color color, int width) const;
    /// Entry `line`, counted from 1, with a sample of the selected pen.
    void Legend(Painter& painter, Color color, int line, const QString& text) const;
    void DrawShadow(Painter& painter, int lines) const;
    /// With the selected pen and brush. The size grows with the print scale.
    void DrawMarker(Painter& painter, QPoint center, Marker marker, int size) const;

    /// An axis label: at most five decimals, without trailing zeros.
    static QString Format(int decimals, double value);

    // Settings

    Color GetBackColor() const { return m_backColor; }
    void SetBackColor(Color color) { m_backColor = color; }
    Color GetGridColor() const { return m_gridColor; }
    void SetGridColor(Color color) { m_gridColor = color; }
    Color GetBorderColor() const { return m_borderColor; }
    void SetBorderColor(Color color) { m_borderColor = color; }
    Color GetTickColor() const { return m_tickColor; }
    void SetTickColor(Color color) { m_tickColor = color; }
    Color GetTitleColor() const { return m_titleColor; }
    void SetTitleColor(Color color) { m_titleColor = color; }

    /// An axis has ten labelled divisions, so it has no fewer ticks.
    void SetXNumOfTicks(int ticks) { m_xTicks = std::max(ticks, kLabelledDivisions); }
    void SetYNumOfTicks(int ticks) { m_yTicks = std::max(ticks, kLabelledDivisions); }
    void SetXNumOfGridTicks(int divisions) { m_xGridDivisions = divisions; }
    void SetYNumOfGridTicks(int divisions) { m_yGridDivisions = divisions; }
    int GetXDecimal() const { return m_xDecimals; }
    void SetXDecimal(int decimals) { m_xDecimals = decimals; }
    int GetYDecimal() const { return m_yDecimals; }
    void SetYDecimal(int decimals) { m_yDecimals = decimals; }
    /// Makes the right-hand axis logarithmic, from 10 to the power of the lowest y; 0 makes it linear.
    void SetRightAxisDecades(int decades) { m_rightDecades = decades; }
    void SetFontName(const QString& face) { m_fontName = face; }

    /// The legend takes the place of the right-hand axis.
    void EnableLegend(bool enable) { m_legend = enable; }
    void EnableLegendShadow(bool enable) { m_legendShadow = enable; }
    void EnableMemoryDraw(bool enable) { m_memoryDraw = enable; }

protected:
    static constexpr int kLabelledDivisions = 10;

    CGraphics() = default;
    CGraphics(const CGraphics&) = default;
    CGraphics& operator=(const CGraphics&) = default;

    /// With the pen, font and text colour that `Axes` has selected.
    virtual void XAxis(Painter& painter) const;
    void HorizontalGrid(Painter& painter) const;
    /// A tick below the plot, and the label that goes under it.
    void DrawXTick(Painter& painter, int x, bool labelled) const;
    void DrawXLabel(Painter& painter, int x, Qt::Alignment horizontal, const QString& text) const;
    /// `alignment` tells which point of the text, turned by the font's escapement, lies at `point`.
    static void PrintString(Painter& painter, QPoint point, Qt::Alignment alignment, const QString& text);

    /// The print scale while printing, else 1.
    int GetScale() const { return m_printing ? m_printScale : 1; }
    bool HasLegend() const { return m_legend; }
    bool HasLegendShadow() const { return m_legendShadow; }

    double m_xMin = 0;
    double m_yMin = 0;
    double m_xMax = 1;
    double m_yMax = 1;

private:
    enum class Side { Left = -1, Right = 1 };

    void YAxis(Painter& painter, Side side) const;
    void LogarithmicAxis(Painter& painter) const;
    void DrawYTick(Painter& painter, Side side, int y, bool labelled) const;
    void DrawYLabel(Painter& painter, Side side, int y, const QString& text) const;
    /// The font is `share` of the plot's shorter side high, and still legible.
    int FontHeight(double share) const;
    void SelectFont(Painter& painter, double share, int weight, Color color, int degrees = 0) const;
    QPoint TitlePoint(bool below) const;
    int SideMargin() const { return m_pixels.Width() / 8; }
    int BottomMargin() const { return m_pixels.Height() / 6; }
    int LegendUnit() const { return (m_pixels.right - m_plot.right) / 20 + 1; }

    Rect m_area;
    QRectF m_ratios{0, 0, 1, 1};
    Rect m_pixels;
    Rect m_plot;

    Color m_backColor = kWhite;
    Color m_gridColor = kLightGray;
    Color m_borderColor = kBlack;
    Color m_tickColor = kBlack;
    Color m_titleColor = kRed;
    QString m_fontName = QStringLiteral("Arial");

    int m_xDecimals = 0;
    int m_yDecimals = 0;
    int m_xTicks = 50;
    int m_yTicks = 50;
    int m_xGridDivisions = 10;
    int m_yGridDivisions = 10;
    int m_rightDecades = 0;
    int m_printScale = 8;
    bool m_legend = true;
    bool m_legendShadow = true;
    bool m_memoryDraw = true;
    bool m_printing = false;
    double m_zoom = 1;
};

}  // namespace vexo
