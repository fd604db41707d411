#pragma once

#include "core/dialogelements/dialog_element.h"

namespace vexo {

/// A rectangle that fills with a gradient as its value rises through the range.
/// Its fore, fill and line colour are the start and end of the gradient and the background.
class CDiagramRod : public Element<CDiagramRod, DialogElement>
{
public:
    static constexpr KindInfo kInfo{516, "CDiagramRod", "rod", "Rod", "rod"};
    /// The way in which the level grows.
    enum Growth : int { kRight = 0, kLeft = 1, kUp = 2, kDown = 3 };
    /// The fill directions: how the lines of the gradient lie.
    enum Lines : int { kVerticalLines = 1, kHorizontalLines = 2 };

    CDiagramRod() { SetFillDirect(kHorizontalLines); }

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override;
    void SetColor(Color fore, Color back, Color fill, Color line) override;
    ElementColors GetColor() const override { return {m_start, m_designColors.back, m_end, m_background}; }
    bool IsHollow() const override { return m_transparent; }
    bool IsHaveColor() const override { return false; }

    // Each paints with another colour until the next `SetColor`, and leaves the stored one alone.
    void SetCurrentColor_Fore(Color start) { m_currentStart = start; }
    void SetCurrentColor_Line(Color background) { m_currentBackground = background; }
    void SetCurrentColor_Fill(Color end) { m_currentEnd = end; }

    int GetDirect() const { return m_direction; }
    void SetDirect(int direction) { m_direction = direction; }
    bool GetTransparentEnable() const { return m_transparent; }
    void SetTransparentEnable(bool transparent) { m_transparent = transparent; }

private:
    Rect GetLevelRect(Rect rect) const;

    int32_t m_direction = kUp;
    Color m_start = kWhite;
    Color m_end = Rgb(40, 40, 40);
    Color m_background = Rgb(0, 128, 128);
    bool m_transparent = false;
    std::optional<Color> m_currentStart;
    std::optional<Color> m_currentEnd;
    std::optional<Color> m_currentBackground;
};

}  // namespace vexo
