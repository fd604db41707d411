#include "core/dialogelements/plot/real_time.h"

#include "core/platform/prompts.h"

namespace vexo {

namespace {

constexpr double kMostSamples = 1'000'000;
constexpr double kMsPerSecond = 1000;

QString ClockText(int64_t seconds)
{
    return QString("%1:%2:%3").arg(seconds / 3600).arg(seconds / 60 % 60).arg(seconds % 60);
}

bool ConfirmForwardDrawing()
{
    return Confirm("<1000 * TimeSpan - StartTime> must be positive value\n"
                   "in initial backward drawing. Changed to foreward drawing?",
                   "From InitialSetting() ...");
}

}  // namespace

bool CRealTime::SetRange(double xMin, double yMin, double xMax, double yMax)
{
    if (!(yMax > yMin))
        return false;
    m_xMin = xMin;
    m_yMin = yMin;
    m_xMax = xMax;
    m_yMax = yMax;
    return true;
}

bool CRealTime::InitialSetting(TrendTiming timing)
{
    if (!(timing.rate > 0) || timing.spanSeconds <= 0)
        return false;
    const double spanMs = kMsPerSecond * timing.spanSeconds;
    if (!timing.forward && timing.startMs < spanMs) {
        if (!ConfirmForwardDrawing())
            return false;
        timing.forward = true;
    }

    // Whole windows are kept, and always more than the one that is shown.
    const double windows = timing.keptSeconds / timing.spanSeconds;
    const double kept = std::max(windows * timing.spanSeconds, timing.spanSeconds + 1.0);
    const double capacity = timing.rate * kept + 1.5;
    if (capacity > kMostSamples)
        return false;

    m_timing = timing;
    m_stamps.assign(Truncate(capacity), 0);
    for (CALine& line : m_lines)
        line.Reset(GetCapacity());
    m_nextSlot = 0;
    m_storedCount = 0;

    m_windowSamples = Truncate(timing.rate * timing.spanSeconds + 1.5);
    m_windowStart = Truncate<uint32_t>(timing.startMs - (timing.forward ? 0 : spanMs));
    m_windowEnd = Truncate<uint32_t>(m_windowStart + spanMs);
    SetPageOffset(std::nullopt);
    EnableLegend(false);
    EnableLegendShadow(false);
    return true;
}

bool CRealTime::InsertALine(int index, const LineSettings& settings)
{
    if (index < 0 || index > std::ssize(m_lines))
        return false;
    m_lines.emplace(m_lines.begin() + index, settings, GetCapacity());
    return true;
}

bool CRealTime::RemoveALine(int index)
{
    if (!GetLine(index))
        return false;
    m_lines.erase(m_lines.begin() + index);
    return true;
}

const CALine* CRealTime::GetLine(int index) const
{
    return index >= 0 && index < std::ssize(m_lines) ? &m_lines[index] : nullptr;
}

CALine* CRealTime::GetLine(int index)
{
    return const_cast<CALine*>(std::as_const(*this).GetLine(index));
}

int CRealTime::Wrap(int64_t slot) const
{
    const int capacity = std::max(GetCapacity(), 1);
    return static_cast<int>((slot % capacity + capacity) % capacity);
}

void CRealTime::AddYValue(int line, double value)
{
    if (CALine* target = GetLine(line))
        target->AddValue(value);
}

void CRealTime::UpdateTimeRange(uint32_t time)
{
    if (!IsReady())
        return;
    m_stamps[m_nextSlot] = time;
    for (CALine& line : m_lines)
        line.Commit(m_nextSlot);
    m_nextSlot = Wrap(m_nextSlot + 1);
    m_storedCount = std::min(m_storedCount + 1, GetCapacity());

    if (time > m_windowEnd) {
        m_windowStart += time - m_windowEnd;
        m_windowEnd = time;
        Reset();
    }
}

void CRealTime::SetTimeRange(uint32_t start, uint32_t end)
{
    m_xMin = start;
    m_xMax = end;
}

void CRealTime::SetPageOffset(std::optional<int> pages)
{
    m_pageOffset = pages;
    Reset();
}

void CRealTime::Reset()
{
    if (!m_pageOffset || m_storedCount < m_windowSamples || !IsReady()) {
        m_pageStart = Wrap(m_nextSlot - VisibleSamples());
        return SetTimeRange(m_windowStart, m_windowEnd);
    }
    // A page never reaches across the seam between the newest and the oldest sample.
    const int64_t wanted = -int64_t{*m_pageOffset} * (m_windowSamples - 1) + 1;
    m_pageStart = Wrap(m_nextSlot - std::clamp<int64_t>(wanted, m_windowSamples, m_storedCount));
    SetTimeRange(m_stamps[m_pageStart], m_stamps[Wrap(m_pageStart + m_windowSamples - 1)]);
}

void CRealTime::SetPrintTime(uint32_t time, bool ofCursor)
{
    (ofCursor ? m_cursorSeconds : m_testSeconds) = Truncate<uint32_t>(time / kMsPerSecond);
}

Rect CRealTime::TickBarSize() const
{
    constexpr int kHeight = 17;
    constexpr int kOverhang = 7;
    const Rect& plot = GetPlotRect();
    return {plot.left - kOverhang, plot.top - kHeight, plot.right + kOverhang, plot.top - 1};
}

Rect CRealTime::GetRedrawRect() const
{
    const Rect& plot = GetPlotRect();
    return {plot.left, plot.top - 1, plot.right, GetPixelRect().bottom - 1};
}

int CRealTime::TimeToX(double time) const
{
    const Rect& plot = GetPlotRect();
    return ToCoordinate(plot.left + (time - m_xMin) * plot.Width() / std::max(m_xMax - m_xMin, 1.0));
}

std::vector<QPoint> CRealTime::GetLinePoints(const CALine& line) const
{
    const Rect& plot = GetPlotRect();
    std::vector<QPoint> points;
    points.reserve(VisibleSamples());
    for (int i = 0; i < VisibleSamples(); ++i) {
        const int slot = Wrap(FirstSlot() + i);
        const std::optional<double> value = line.GetSample(slot);
        const int x = TimeToX(m_stamps[slot]);
        if (value && x >= plot.left && x <= plot.right)
            points.emplace_back(
                x, ToCoordinate(plot.bottom - (*value - m_yMin) * plot.Height() / (m_yMax - m_yMin)));
    }
    return points;
}

void CRealTime::DrawRealTimeLines(Painter& painter) const
{
    const Painter::Scope restore(painter);
    if (HasLegendShadow())
        DrawShadow(painter, static_cast<int>(m_lines.size()));
    int entry = 0;
    for (const CALine& line : m_lines) {
        painter.SetPen(line.GetPen());
        painter.Polyline(GetLinePoints(line));
        if (HasLegend())
            Legend(painter, line.Settings().color, ++entry, line.Settings().name);
    }
    DrawTickLine(painter);
}

void CRealTime::DrawTickLine(Painter& painter) const
{
    const bool isFull = IsReady() && m_storedCount >= m_windowSamples;
    if (!isFull && m_cursorOffset == 0)
        return;

    const Rect& plot = GetPlotRect();
    const double samples = m_cursorOffset - (isFull ? 0.0 : 1.0);
    int x = ToCoordinate(plot.left + samples * plot.Width() / std::max(m_windowSamples - 1, 1));
    if (!isFull && !m_timing.forward)
        x = plot.right - 1;
    // The line and its shadow stay clear of the frame.
    x = std::min(std::max(x, plot.left + 1), plot.right - 1);

    painter.SetPen({kBlack, m_cursorPen.width});
    painter.Line({x + 1, plot.top + 1}, {x + 1, plot.bottom - 1});
    painter.SetPen(m_cursorPen);
    painter.Line({x, plot.top + 1}, {x, plot.bottom - 1});
}

std::vector<CRealTime::SecondMark> CRealTime::GetSecondMarks() const
{
    const int secondsPerLabel = std::max(m_timing.spanSeconds / std::max(m_timing.labelDivisions, 1), 1);
    std::vector<SecondMark> marks;
    for (int i = 0; i < VisibleSamples(); ++i) {
        const auto time = Truncate<int64_t>(m_xMin + i * kMsPerSecond / m_timing.rate + 0.5);
        const int64_t seconds = time / 1000;
        if (seconds * 1000 == time)
            marks.push_back({i, TimeToX(double(time)), seconds, seconds % secondsPerLabel == 0});
    }
    return marks;
}

void CRealTime::XAxis(Painter& painter) const
{
    const int lastSecond = m_windowSamples - Truncate(m_timing.rate) - 1;
    for (const SecondMark& mark : GetSecondMarks()) {
        Qt::Alignment alignment = Qt::AlignHCenter;
        if (mark.sample == 0)
            alignment = Qt::AlignLeft;
        else if (mark.sample >= lastSecond)
            alignment = Qt::AlignRight;

        if (mark.labelled)
            DrawXLabel(painter, mark.x, alignment, ClockText(mark.seconds));
        if (mark.sample > 0 && mark.sample < VisibleSamples() - 1)
            DrawXTick(painter, mark.x, mark.labelled);
    }
    PrintTime(painter);
}

void CRealTime::Grid(Painter& painter) const
{
    const Painter::Scope restore(painter);
    const Rect& plot = GetPlotRect();
    painter.SetPen({GetGridColor(), 1, PenStyle::Dot});
    for (const SecondMark& mark : GetSecondMarks()) {
        const int x = std::max(mark.x, plot.left + 1);
        if (mark.labelled)
            painter.Line({x, plot.top + 1}, {x, plot.bottom - 1});
    }
    HorizontalGrid(painter);
}

QString CRealTime::TimeCaption(const QString& label, int64_t seconds) const
{
    QString times = ClockText(seconds);
    if (std::abs(m_timing.rate - 1) > 0.0001)
        times.prepend(ClockText(Truncate<int64_t>(m_timing.rate * double(seconds))) + " / ");
    return label + " (" + times + ')';
}

void CRealTime::PrintTime(Painter& painter) const
{
    const QString cursor = TimeCaption("指针时间", m_cursorSeconds);
    const QString test = TimeCaption("测试时间", m_testSeconds);
    const Rect& plot = GetPlotRect();
    // Printed over each other, neither could be read.
    if (painter.GetTextExtent(cursor + test).width() > plot.Width())
        return;

    const int y = GetPixelRect().bottom - 5 * GetScale() - 1;
    PrintString(painter, {plot.left, y}, Qt::AlignLeft | Qt::AlignBottom, cursor);
    PrintString(painter, {plot.right, y}, Qt::AlignRight | Qt::AlignBottom, test);
}

}  // namespace vexo
