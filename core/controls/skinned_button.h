#pragma once

#include "core/controls/auto_font.h"

#include <QPushButton>

namespace vexo {

/// A push button painted from a skin: a strip of equal pictures for normal, pressed, disabled and focused.
/// The borders of a picture keep their size, and the rest is stretched.
class CWBButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CWBButton(const QString& text = {}, QWidget* parent = nullptr);

    /// False, and no change, unless the strip holds at least the four pictures.
    bool LoadBitmaps(const QImage& strip, int count = 4);
    void SetButtonDef(int top, int bottom, int left, int right);
    /// The colour of the skin that lets the background show through.
    void SetBackColor(Color color);
    /// The caption turns black.
    void SetTextFont(const LOGFONT& font);
    void SetFontColor(Color color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    enum class State { Normal, Pressed, Disabled, Focused };

    void DrawSkin(QPainter& painter, State state) const;

    QImage m_strip;
    int m_count = 0;
    QMargins m_borders{8, 8, 17, 8};
    Color m_transparentColor = Rgb(255, 0, 255);
    CAutoFont m_font{GetSystemFontName()};
};

}  // namespace vexo
