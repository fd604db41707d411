// How the element base is painted, and the drawing helpers that it offers to the kinds.

#include "core/diagram/entity.h"
#include "core/diagram/fill.h"
#include "core/diagram/line_style.h"

#include <QTextBoundaryFinder>

namespace vexo {

namespace {

QStringList SplitIntoCharacters(const QString& text)
{
    QStringList characters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype start = 0; finder.toNextBoundary() >= 0; start = finder.position())
        characters.append(text.mid(start, finder.position() - start));
    return characters;
}

}  // namespace

void CDiagramEntity::DrawObject(Painter& painter, double zoom)
{
    SetZoom(zoom);
    const Rect rect = GetEdges().AtZoom(zoom);
    {
        const Painter::Scope restore(painter);
        Draw(painter, rect);
    }
    if (IsAlarmIconDue() && !m_alarmIcon.isNull()) {
        painter.DrawImage(GetAlarmRect(rect.Normalized()), m_alarmIcon);
        m_run->alarmIconShown = true;
    }
    if (m_selected && !m_running) {
        const Painter::Scope restore(painter);
        painter.SetPen({kBlack});
        DrawSelectionMarkers(painter, rect);
    }
}

void CDiagramEntity::Draw(Painter& painter, const Rect& rect)
{
    painter.SetPen({kBlack});
    painter.SetBrush({kWhite});
    painter.Rectangle(rect);
}

int CDiagramEntity::GetPaintMargin(double zoom) const
{
    constexpr double kAlarmIconReach = 18;
    const double pen = std::abs(double(m_lineWidth)) * std::max(zoom, 1.0);
    return ToCoordinate(pen + std::max(kAlarmIconReach, std::abs(m_font.height * zoom)));
}

Rect CDiagramEntity::GetPaintBounds(double zoom) const
{
    // Texts are not clipped. The estimate holds any value, so that a short one also wipes out a long one.
    constexpr qsizetype kLongestValue = 14;
    const qsizetype characters = std::max({kLongestValue, m_title.size(), m_variable.name.size()});
    const double textLength = characters * std::abs(m_font.height * zoom);

    const Rect rect = GetEdges().AtZoom(zoom).Normalized();
    const auto overhang = [&](int room) { return ToCoordinate(std::max(0.0, textLength - room) / 2); };
    const int margin = GetPaintMargin(zoom);
    const bool upright = rect.Height() > rect.Width();
    return rect.Inflated(margin + overhang(rect.Width()), margin + (upright ? overhang(rect.Height()) : 0));
}

void CDiagramEntity::DrawSelectionMarkers(Painter& painter, const Rect& rect) const
{
    if (!m_compositeMember)
        DrawMarkers(painter, rect, kHandles, kGreen);
}

void CDiagramEntity::DrawMarkers(Painter& painter, const Rect& rect, std::span<const HitCode> handles,
                                 Color color) const
{
    painter.SetBrush({color});
    for (const HitCode handle : handles)
        painter.Rectangle(GetSelectionMarkerRect(handle, rect));
}

Pen CDiagramEntity::GetPen() const
{
    return {m_currentColors.line, m_lineWidth, GetPenStyle(m_lineStyle)};
}

Brush CDiagramEntity::GetBrush() const
{
    return Fill::Of(*this).ToBrush();
}

LOGFONT CDiagramEntity::GetFont() const
{
    LOGFONT font = GetDefaultGuiFont();
    font.height = std::min(Zoomed(font.height, m_zoom), -1);
    return font;
}

void CDiagramEntity::DrawText(Painter& painter, const Rect& rect, Color color, const QString& text,
                              TextReuse reuse) const
{
    if (text.isEmpty())
        return;
    const Painter::Scope restore(painter);
    const LOGFONT font = m_font.Scaled(m_zoom);
    painter.SetFont(font);
    painter.SetTextColor(color);
    painter.SetTextAlign(Qt::AlignHCenter | Qt::AlignTop);

    const Rect box = rect.Normalized();
    const QStringList lines = box.Width() >= box.Height() ? QStringList(text) : SplitIntoCharacters(text);
    const int lineHeight = ToCoordinate(std::abs(double(font.height)));
    double top = box.Center().y() - double(lineHeight / 2) * lines.size();
    for (const QString& line : lines) {
        painter.TextOut({box.Center().x(), ToCoordinate(top)}, line, reuse);
        top += lineHeight;
    }
}

}  // namespace vexo
