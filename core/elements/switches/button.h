#pragma once

#include "core/elements/plant_element.h"

namespace vexo {

/// A push button. Its caption is the variable field, or in a run that variable's value if it uses values.
class CDrawButton : public Element<CDrawButton, PlantElement>
{
public:
    static constexpr KindInfo kInfo{1004, "CDrawButton", "Button", "Button", "Button"};

    CDrawButton();

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override;

    /// It looks pressed while its value is not 0, instead of while the mouse holds it.
    bool GetClickDownWithValue() const { return m_downWithValue; }
    void SetClickDownWithValue(bool withValue) { m_downWithValue = withValue; }

private:
    enum Flag : size_t { kHasDownWithValue };

    bool m_downWithValue = false;
};

}  // namespace vexo
