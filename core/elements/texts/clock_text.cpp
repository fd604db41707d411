#include "core/elements/texts/clock_text.h"

#include "core/diagram/element_kinds.h"
#include "core/diagram/fill.h"
#include "core/platform/painter.h"

namespace vexo {

CDrawTime::CDrawTime()
{
    m_designColors.fore = m_currentColors.fore = kBlack;
    SetUseVariableValue(false);
}

void CDrawTime::Serialize(Archive& archive)
{
    SerializeHead(archive, {kHasTransparent});
    archive.Transfer(m_reportMode, m_format);
    if (m_flags.Announces(kHasTransparent))
        archive.Transfer(m_transparent);
}

QString CDrawTime::GetShow() const
{
    const bool report = IsReportTimeEnable();
    // As "2024-01-02 03:04:05".
    QString text = (report ? SYSTEMTIME::From(m_reportDate, QTime(0, 0)) : GetLocalTime()).ToString();
    constexpr qsizetype kMonthLength = 7;
    constexpr qsizetype kDateLength = 10;
    switch (m_format) {
    case TimeFormat::YearMonth:
        return text.left(kMonthLength);
    case TimeFormat::Date:
        return text.left(kDateLength);
    case TimeFormat::DateTime:
        return report ? text.left(kDateLength) : text;
    case TimeFormat::DateAboveTime:
        return report ? QString() : text.replace(' ', '\n');
    }
    return {};
}

bool CDrawTime::Animate()
{
    const QString text = GetShow();
    return std::exchange(*m_announcedText, text) != text;
}

void CDrawTime::Draw(Painter& painter, const Rect& rect)
{
    const Rect box = rect.Normalized();
    painter.SetBkMode(BkMode::Transparent);
    if (!m_transparent) {
        Fill fill = Fill::Of(*this);
        if (fill.IsGradient())
            fill = {fill.mode, m_designColors.back, m_designColors.fill};
        painter.SetPen({kBlack});
        PaintFilledRect(painter, box, fill);
    }

    constexpr int kLayout = int(Qt::AlignHCenter) | int(Qt::TextWordWrap);
    const QString text = GetShow();
    painter.SetFont(GetLogFont().Scaled(GetZoom()));
    painter.SetTextColor(m_designColors.fore);
    const int spare = box.Height() - painter.MeasureText(text, box.Width(), kLayout).height();
    painter.DrawText(text, box.Deflated(0, spare / 2), kLayout, TextReuse::Passing);
}

const KindRegistration kRegistration{KindRow<CDrawTime>()};

}  // namespace vexo
