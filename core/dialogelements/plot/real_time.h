#pragma once

#include "core/dialogelements/plot/graphics.h"
#include "core/dialogelements/plot/trend_line.h"

namespace vexo {

/// The time axis of a trend.
struct TrendTiming {
    double rate = 1;  ///< samples a second
    uint32_t startMs = 0;
    int spanSeconds = 1;  ///< in one window
    int keptSeconds = 1;
    int labelDivisions = 1;
    bool forward = true;  ///< the first window begins at the start time; else it ends there
};

/// A trend whose window scrolls as samples arrive. A sample is one `AddYValue` for each line, and then
/// `UpdateTimeRange`. Times are milliseconds.
class CRealTime : public CGraphics
{
public:
    bool SetRange(double xMin, double yMin, double xMax, double yMax) override;
    /// Starts afresh, without legend. False for a timing that makes no sense or needs absurdly many samples.
    bool InitialSetting(TrendTiming timing);
    bool IsReady() const { return !m_stamps.empty(); }
    int GetCapacity() const { return static_cast<int>(m_stamps.size()); }

    // Lines

    void AddALine(const LineSettings& settings) { m_lines.emplace_back(settings, GetCapacity()); }
    bool InsertALine(int index, const LineSettings& settings);
    bool RemoveALine(int index);
    /// Null for an index without a line.
    CALine* GetLine(int index);
    const CALine* GetLine(int index) const;

    // Samples and the window

    void AddYValue(int line, double value);
    void UpdateTimeRange(uint32_t time);
    void SetTimeRange(uint32_t start, uint32_t end);
    /// Shows the newest window, or with an offset (-1 is the latest) an earlier one of those that are kept.
    void SetPageOffset(std::optional<int> pages);
    /// Returns to the window that `SetPageOffset` chose.
    void Reset();

    // The cursor

    /// In samples from the start of the window.
    void SetCursorOffset(int samples) { m_cursorOffset = samples; }
    int GetCursorIndex() const { return Wrap(int64_t{FirstSlot()} + m_cursorOffset); }
    uint32_t GetCursorTime() const { return IsReady() ? m_stamps[GetCursorIndex()] : 0; }
    /// Sets one of the two times that are printed below the plot.
    void SetPrintTime(uint32_t time, bool ofCursor);
    int GetTickLineWidth() const { return m_cursorPen.width; }
    void SetTickLineWidth(int width) { m_cursorPen.width = width; }
    Color GetTickLineColor() const { return m_cursorPen.color; }
    void SetTickLineColor(Color color) { m_cursorPen.color = color; }
    /// The strip above the plot in which the cursor is dragged.
    Rect TickBarSize() const;

    // Drawing

    void Grid(Painter& painter) const override;
    void DrawRealTimeLines(Painter& painter) const;
    /// The points of a line that lie in the window, oldest first.
    std::vector<QPoint> GetLinePoints(const CALine& line) const;
    /// What must be painted again after a new sample.
    Rect GetRedrawRect() const;

private:
    /// A sampling time in the window that is a whole second.
    struct SecondMark {
        int sample;
        int x;
        int64_t seconds;
        bool labelled;
    };

    void XAxis(Painter& painter) const override;
    void PrintTime(Painter& painter) const;
    QString TimeCaption(const QString& label, int64_t seconds) const;
    void DrawTickLine(Painter& painter) const;
    std::vector<SecondMark> GetSecondMarks() const;

    int Wrap(int64_t slot) const;
    int FirstSlot() const { return m_pageOffset ? m_pageStart : Wrap(m_nextSlot - VisibleSamples()); }
    int VisibleSamples() const { return std::min(m_storedCount, m_windowSamples); }
    int TimeToX(double time) const;

    TrendTiming m_timing;
    std::vector<CALine> m_lines;
    std::vector<uint32_t> m_stamps;
    int m_nextSlot = 0;
    int m_storedCount = 0;

    int m_windowSamples = 0;
    uint32_t m_windowStart = 0;
    uint32_t m_windowEnd = 0;
    std::optional<int> m_pageOffset;
    int m_pageStart = 0;

    int m_cursorOffset = 0;
    Pen m_cursorPen{kRed, 2};
    uint32_t m_cursorSeconds = 0;
    uint32_t m_testSeconds = 0;
};

}  // namespace vexo
