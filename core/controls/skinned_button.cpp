#include "core/controls/skinned_button.h"

#include "core/controls/image_list.h"

#include <QPainter>
#include <qdrawutil.h>

namespace vexo {

constexpr int kStateCount = 4;
constexpr int kPressedIndent = 5;

CWBButton::CWBButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
    setFont(m_font.ToQFont());
}

bool CWBButton::LoadBitmaps(const QImage& strip, int count)
{
    if (count < kStateCount || strip.width() < count)
        return false;
    m_strip = strip;
    m_count = count;
    update();
    return true;
}

void CWBButton::SetButtonDef(int top, int bottom, int left, int right)
{
    m_borders = {left, top, right, bottom};
    update();
}

void CWBButton::SetBackColor(Color color)
{
    m_transparentColor = color;
    update();
}

void CWBButton::SetTextFont(const LOGFONT& font)
{
    m_font = CAutoFont(font);
    setFont(m_font.ToQFont());
    update();
}

void CWBButton::SetFontColor(Color color)
{
    m_font.SetFontColor(color);
    update();
}

void CWBButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (hasFocus())
        DrawSkin(painter, State::Focused);
    else
        DrawSkin(painter, isEnabled() ? State::Normal : State::Disabled);
    if (isDown())
        DrawSkin(painter, State::Pressed);

    painter.setPen((isEnabled() ? m_font.GetFontColor() : classic::kGrayText).ToQColor());
    painter.drawText(rect().adjusted(isDown() ? kPressedIndent : 0, 0, 0, 0),
                     Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, text());
}

void CWBButton::DrawSkin(QPainter& painter, State state) const
{
    if (m_strip.isNull())
        return;
    const int pictureWidth = m_strip.width() / m_count;
    const QImage picture =
        m_strip.copy(static_cast<int>(state) * pictureWidth, 0, pictureWidth, m_strip.height());
    qDrawBorderPixmap(&painter, rect(), m_borders,
                      QPixmap::fromImage(WithMaskColor(picture, m_transparentColor)));
}

}  // namespace vexo
