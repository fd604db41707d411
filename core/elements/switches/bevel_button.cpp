#include "core/elements/switches/bevel_button.h"

#include "core/platform/painter.h"

namespace vexo {

void PaintBevelButton(Painter& painter, const Rect& rect, Color face, Color bevel, bool sunken)
{
    const auto doubled = [](int channel) { return std::min(2 * channel, 255); };
    const Color light = Rgb(doubled(bevel.Red()), doubled(bevel.Green()), doubled(bevel.Blue()));
    const Color dark = Blend(kBlack, bevel, 0.5);

    const Rect box = rect.Normalized();
    painter.FillSolidRect(box, face);
    painter.Draw3dRect(box, light, dark);
    if (!box.Deflated(1, 1).IsEmpty())
        painter.Draw3dRect(box.Deflated(1, 1), Blend(bevel, light, 0.5), Blend(bevel, dark, 0.5));
    if (sunken && !box.Deflated(2, 2).IsEmpty())
        painter.DrawEdge(box.Deflated(2, 2), Edge::Sunken);
}

Rect BevelCaptionRect(const Rect& rect, bool held)
{
    const Rect box = rect.Normalized();
    return held ? Rect{box.left + 2, box.top - 2, box.right - 2, box.bottom - 4} : box;
}

Rect CutBevelCaption(Painter& painter, const Rect& rect, bool held, const LOGFONT& font,
                     const QString& caption)
{
    const Rect box = rect.Normalized();
    const Rect face = box.Deflated(2, 2);
    painter.Clip(face);
    Rect place = BevelCaptionRect(rect, held);
    painter.SetFont(font);
    if (const int width = painter.GetTextExtent(caption).width();
        place.Width() >= place.Height() && width > face.Width()) {
        place.left = face.left + (place.left - box.left);
        place.right = place.left + width;
    }
    return place;
}

}  // namespace vexo
