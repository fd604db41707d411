#pragma once

#include "core/controls/shaded_bar.h"

#include <QWidget>

#include <optional>

namespace vexo {

/// Shows a number or a time in stroked digits, over a bar that tells where the number lies in its range.
/// A left click steps it down, a right click up, and dragging changes it continuously.
class CStaticCounter : public QWidget
{
    Q_OBJECT

public:
    explicit CStaticCounter(QWidget* parent = nullptr);

    void Display(const QString& text);
    const QString& GetText() const { return m_text; }
    void Format(const char* format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(2, 3);
    /// These show a number without changing the position.
    void DisplayInt(int value);
    void DisplayFloat(double value);
    /// These two switch the bar off. The local time takes a format of `strftime`; a span knows %D, %H, %M and
    /// %S.
    void DisplayTime(const QString& format);
    void DisplayTime(uint seconds, uint minutes, uint hours, uint days, const QString& format);
    /// A text with one conversion of `printf`. With "%f" clicks step by hundredths.
    void SetFormatString(const QString& format);

    /// The position always stays within the range.
    void SetPos(int value);
    void SetPos(double value);
    double GetPos() const { return m_position; }
    void SetRange(double minimum, double maximum);

    void SetColours(Color digits, Color background, Color bar);
    /// The first colour is unused; it lets a counter take the place of a `CDigiStatic`.
    void SetColor(Color off, Color digits);
    void SetBkColor(Color color);
    /// By default it is a third of the digits' colour.
    void SetColourFaded(Color color);
    void SetDrawFaded(bool draw);
    void SetDraw3DBar(bool draw);
    /// At least 6.
    void SetBarHeight(int height);
    void SetAllowInteraction(bool allow) { m_interactive = allow; }

    void Draw(Painter& painter, const Rect& rect) const;
    QSize sizeHint() const override { return {140, 56}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void MoveTo(double position);
    void DrawDigits(Painter& painter, const Rect& rect) const;
    void DrawBar(Painter& painter, const Rect& rect) const;

    QString m_text = "0";
    QString m_format = "%.3d";
    double m_position = 0;
    double m_minimum = 0;
    double m_maximum = 100;
    bool m_floatMode = false;

    Color m_digitColor = Rgb(100, 255, 100);
    Color m_backColor = kBlack;
    std::optional<Color> m_fadedColor;
    bool m_drawFaded = true;
    C3DBar m_bar;
    int m_barHeight = 10;
    bool m_drawBar = true;

    bool m_interactive = true;
    bool m_dragged = false;
    int m_lastX = 0;
};

}  // namespace vexo
