#include "core/controls/header_band.h"

#include "core/platform/font.h"
#include "core/platform/paths.h"
#include "core/platform/picture.h"
#include "core/platform/prompts.h"

#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

namespace vexo {

constexpr int kTextMargin = 5;
constexpr int kShadowOffset = 2;

CHeaderToolbar::CHeaderToolbar(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(32);
}

bool CHeaderToolbar::LoadBackgroundPicture(const QString& file)
{
    if (file.isEmpty()) {
        ShowInformation("Usage: LoadBackgroundPicture(<Filename>)");
        return false;
    }
    const PicturePtr picture = LoadPicture(ProgramPath(file));
    if (!picture) {
        ShowWarning("Headercontrol: Path to the bitmap does not exists...\n" + file);
        return false;
    }
    Change(m_picture, picture->Image());
    return true;
}

void CHeaderToolbar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QLinearGradient fill(0.5, 0, width() + 0.5, 0);
    fill.setColorAt(0, m_startColor.ToQColor());
    fill.setColorAt(1, (m_gradient ? m_endColor : m_startColor).ToQColor());
    painter.fillRect(rect(), fill);
    DrawPicture(painter);
    DrawCaption(painter);
    if (!m_removeBorder)
        qDrawShadeLine(&painter, 0, height() - 1, width(), height() - 1, palette());
}

void CHeaderToolbar::DrawPicture(QPainter& painter) const
{
    const Qt::Alignment place = m_picturePlacement | (m_centrePicture ? Qt::AlignVCenter : Qt::AlignTop);
    painter.drawImage(m_stretch ? rect()
                                : QStyle::alignedRect(Qt::LeftToRight, place, m_picture.size(), rect()),
                      m_picture);
}

void CHeaderToolbar::DrawCaption(QPainter& painter) const
{
    painter.setFont(LOGFONT::Make(m_face, -qRound(m_fontSize / 720.0 * logicalDpiY())).ToQFont());
    const QRect room = rect().adjusted(kTextMargin, 0, -kTextMargin, 0);
    const int flags = m_textPlacement.toInt() | Qt::AlignVCenter | Qt::TextSingleLine;
    painter.setPen(m_shadowColor.ToQColor());
    painter.drawText(room.translated(kShadowOffset, kShadowOffset), flags, m_caption);
    painter.setPen(m_textColor.ToQColor());
    painter.drawText(room, flags, m_caption);
}

}  // namespace vexo
