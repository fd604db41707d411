#pragma once

#include "core/elements/plant_element.h"

namespace vexo {

/// A label. Its text is the variable field; in a run it shows that variable's value if it uses values.
class CDrawText : public Element<CDrawText, PlantElement>
{
public:
    static constexpr KindInfo kInfo{1001, "CDrawText", "Text", "Text", "Text"};

    CDrawText();

    void Draw(Painter& painter, const Rect& rect) override;
    bool IsHollow() const override { return GetFillMode() <= 0; }
    bool IsHaveTitle() const override { return true; }
    bool IsHaveColor() const override { return true; }
};

}  // namespace vexo
