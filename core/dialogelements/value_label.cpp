#include "core/dialogelements/value_label.h"

#include "core/dialogelements/text_bounds.h"
#include "core/platform/painter.h"

namespace vexo {

void ValueLabel::InitLook(QStringView faceName)
{
    LOGFONT font{.height = 12, .width = 10, .charSet = 1, .outPrecision = 4, .pitchAndFamily = 1};
    font.SetFaceName(faceName);
    SetLogFont(font);
    m_designColors.fore = kBlack;
    m_currentColors.fore = kBlack;
}

void ValueLabel::DrawWrapped(Painter& painter, const Rect& rect, const QString& text, TextReuse reuse) const
{
    LOGFONT font = GetLogFont().Scaled(GetZoom());
    font.escapement = 0;
    painter.SetFont(font);
    painter.DrawText(text, rect.Normalized(), Qt::TextWordWrap | Qt::TextDontClip, reuse);
}

Rect ValueLabel::GetWrappedBounds(double zoom, QStringView longestText) const
{
    const Rect rect = GetEdges().AtZoom(zoom).Normalized();
    const int margin = GetPaintMargin(zoom);
    return WrappedTextBounds(rect, GetLogFont().Scaled(zoom), longestText).Inflated(margin, margin);
}

}  // namespace vexo
