#pragma once

#include "core/elements/plant_element.h"

namespace vexo {

/// A knob on a track, with which the operator sets an analog variable. The value is written once, when the
/// knob is released inside the element; releasing it elsewhere takes the change back.
class CDrawSlider : public Element<CDrawSlider, PlantElement>
{
public:
    static constexpr KindInfo kInfo{1034, "CDrawSlider", "Slider", "Slider", "Slider"};

    CDrawSlider();

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override;
    void SetRuning(bool running) override;
    /// From the press until the write has ended, that of the value which the operator chose.
    float GetFillRate(float rate = 1) const override;

    int GetLogicVariableCount() const override { return 1; }
    /// The variable that the slider writes, which the knob then follows.
    QString GetLogicVariable(int index = 0) const override;
    bool UpdateLogicVariableValue(std::span<const double> results) override;

    std::unique_ptr<CAction> GetAction(ActionSlot slot, QPoint point) override;
    bool IsNeedUpdateSuspend() const override { return true; }
    /// Lets the operator set that variable. An empty name leaves a slider that only shows.
    void InitAction(const QString& variable);
    /// The value at a point in unzoomed coordinates.
    float GetActionVariantValue(QPoint point) const;

    bool GetTransparentEnable() const { return m_transparent; }
    void SetTransparentEnable(bool transparent) { m_transparent = transparent; }
    /// Whether the ends of the range and the value are written beside the track.
    bool GetDisplayMaxminvalueEnable() const { return m_showValues; }
    void SetDisplayMaxminvalueEnable(bool show) { m_showValues = show; }
    /// The room at either end of the track, which grows with the texts of the range.
    int GetMerginWidth() const;

private:
    enum Flag : size_t { kHasOptions };

    bool IsOperable() const;
    bool ShowsChoice() const { return GetRuning() && !IsCanUpdate(); }
    std::unique_ptr<CAction> CommitChoice();
    QString GetKnobText() const;
    void DrawLevelTexts(Painter& painter, const Rect& box, int margin) const;
    void DrawUprightTexts(Painter& painter, const Rect& box, int margin) const;

    bool m_transparent = true;
    bool m_showValues = true;
    /// Kept apart from the actions, whose values each scan overwrites.
    Uncopied<double> m_choice;
};

}  // namespace vexo
