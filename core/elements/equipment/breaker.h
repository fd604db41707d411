#pragma once

#include "core/elements/plant_element.h"

namespace vexo {

/// A file may hold any other number, which stands upright too.
enum class BreakerDirection : int32_t { Horizontal = 1, Vertical = 2 };

/// The circuit breaker of a single-line diagram, which is on while its value is positive. The colours of the
/// two states show only with a gradient; with a plain fill mode both take the element's own brush.
class CDrawBreaker : public Element<CDrawBreaker, PlantElement>
{
public:
    static constexpr KindInfo kInfo{1011, "CDrawBreaker", "Breaker", "Breaker", "Breaker"};

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override;
    void SetRuning(bool running) override;

    BreakerDirection GetDirect() const { return m_direction; }
    void SetDirect(BreakerDirection direction) { m_direction = direction; }
    int GetOnFillMode() const { return m_onMode; }
    void SetOnFillMode(int mode) { m_onMode = mode; }
    int GetOffFillMode() const { return m_offMode; }
    void SetOffFillMode(int mode) { m_offMode = mode; }

    Color GetOnBackColor() const { return m_colors[kOnBack].design; }
    void SetOnBackColor(Color color) { m_colors[kOnBack].Set(color); }
    Color GetOffBackColor() const { return m_colors[kOffBack].design; }
    void SetOffBackColor(Color color) { m_colors[kOffBack].Set(color); }
    Color GetOnFillColor() const { return m_colors[kOnFill].design; }
    void SetOnFillColor(Color color) { m_colors[kOnFill].Set(color); }
    Color GetOffFillColor() const { return m_colors[kOffFill].design; }
    void SetOffFillColor(Color color) { m_colors[kOffFill].Set(color); }

    /// The formulas that replace those colours in a run, for the on or the off state.
    const DynamicColor& GetDynamic_Back(bool on) const { return m_colors[on ? kOnBack : kOffBack].dynamic; }
    void SetDynamic_Back(bool on, const DynamicColor& rule)
    {
        m_colors[on ? kOnBack : kOffBack].dynamic = rule;
    }
    const DynamicColor& GetDynamic_Fill(bool on) const { return m_colors[on ? kOnFill : kOffFill].dynamic; }
    void SetDynamic_Fill(bool on, const DynamicColor& rule)
    {
        m_colors[on ? kOnFill : kOffFill].dynamic = rule;
    }

protected:
    /// The line colour, then the four colours of the states.
    int GetDynamicColorCount() const override { return 1 + kStateColors; }
    ColorRule GetColorRule(int kind) const override;
    bool SetCurrentColor(int kind, Color color) override;

private:
    enum Flag : size_t { kHasDirection, kHasLooks, kHasFormulas };
    enum StateColorIndex { kOnBack, kOffBack, kOnFill, kOffFill, kStateColors };

    struct StateColor {
        explicit StateColor(Color color)
            : design(color)
            , current(color)
        {
            dynamic.color = color;
        }
        void Set(Color color) { design = current = color; }

        Color design;
        Color current;
        DynamicColor dynamic;
    };

    void ResetCurrentColors();

    BreakerDirection m_direction = BreakerDirection::Vertical;
    int32_t m_onMode = 1;
    int32_t m_offMode = 1;
    std::array<StateColor, kStateColors> m_colors{StateColor(kRed), StateColor(kRed), StateColor(kBlue),
                                                  StateColor(kBlue)};
};

}  // namespace vexo
