#include "core/controls/shaded_bar.h"

#include "core/platform/painter.h"

namespace vexo {

constexpr int kShadeStep = 51;

Color C3DBar::LightenColor(Color color, int amount)
{
    const auto shift = [amount](int channel) {
        const int shifted = channel + amount;
        return shifted >= 0 && shifted <= 255 ? shifted : channel;
    };
    return Rgb(shift(color.Red()), shift(color.Green()), shift(color.Blue()));
}

void C3DBar::DrawHorizontal(Painter& painter, const Rect& rect) const
{
    if (rect.Width() <= 0)
        return;
    const Painter::Scope scope(painter);
    const auto [l, t, r, b] = rect;
    const Color light = LightenColor(m_color, kShadeStep);
    const Color lighter = LightenColor(light, kShadeStep);
    const Color dark = DarkenColor(m_color, kShadeStep);
    const auto stroke = [&painter](Color color, std::initializer_list<QPoint> points) {
        painter.SetPen({color});
        painter.Polyline(points);
    };

    painter.FillSolidRect(rect, LightenColor(lighter, kShadeStep));
    stroke(light, {{l + 2, b - 4}, {r - 2, b - 4}});
    stroke(light, {{l + 2, t + 2}, {r - 2, t + 2}});
    painter.SetPixel({l + 1, b - 3}, light);
    painter.SetPixel({l + 1, t + 1}, light);

    stroke(lighter, {{l + 2, b - 5}, {r - 3, b - 5}, {r - 3, t + 3}, {l + 1, t + 3}});
    painter.SetPixel({l + 1, b - 4}, lighter);
    painter.SetPixel({l + 1, t + 2}, lighter);

    stroke(m_color, {{l, b - 1}, {l, t}, {l + 2, t}});
    stroke(m_color, {{l + 2, b - 3}, {r - 2, b - 3}});
    stroke(m_color, {{l + 2, t + 1}, {r - 1, t + 1}});
    painter.SetPixel({l + 1, b - 2}, m_color);

    stroke(dark, {{l + 2, b - 2}, {r - 2, b - 2}, {r - 2, t + 1}});
    stroke(dark, {{l + 2, t}, {r, t}});
    painter.SetPixel({l + 1, b - 1}, dark);
    stroke(DarkenColor(dark, kShadeStep), {{l + 2, b - 1}, {r - 1, b - 1}, {r - 1, t}});

    stroke(Blend(classic::kButtonShadow, classic::kDarkShadow, 0.5), {{r, t}, {r, b}});
    stroke(classic::kButtonShadow, {{r + 1, t}, {r + 1, b}});
}

}  // namespace vexo
