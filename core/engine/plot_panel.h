#pragma once

#include "core/platform/geometry.h"

#include <array>
#include <memory>

namespace vexo {

class CDiagramEntity;
class Painter;
struct PLOTPARAMS;

/// One of the six panels of a trend page: a curve, a bar and the figures of one variable, put together from
/// ordinary screen elements.
class CPlotAndParamsObj
{
public:
    /// The elements in drawing order. Each field follows its label.
    enum Slot : size_t {
        kFrame,
        kCurve,
        kNameLabel,
        kName,
        kMaximumLabel,
        kMaximum,
        kValueLabel,
        kValue,
        kPercentLabel,
        kPercent,
        kHighLabel,
        kHigh,
        kLowLabel,
        kLow,
        kBar,
        kButton,
        kSlots,
    };

    /// `index` counts from 0, row by row.
    explicit CPlotAndParamsObj(int index);
    ~CPlotAndParamsObj();

    static Rect GetPlotRect(int index);
    int GetIndex() const { return m_index; }
    Rect GetRect() const { return GetPlotRect(m_index); }
    CDiagramEntity& GetEntity(Slot slot) const { return *m_elements.at(slot); }
    Rect GetEntityRect(Slot slot) const;

    void InitPlot(const PLOTPARAMS& params);
    /// Shows the present value of the variable.
    void UpdatePlot(const PLOTPARAMS& params, double value);
    void SetRuning(bool running);
    /// Never while the panel runs.
    bool ClickOnButton(QPoint point) const;
    /// At that zoom of the page, by which sizes and places are multiplied.
    void Draw(Painter& painter, double zoom = 1) const;

private:
    void ShowText(Slot slot, const QString& text);

    int m_index;
    bool m_running = false;
    std::array<std::unique_ptr<CDiagramEntity>, kSlots> m_elements;
};

}  // namespace vexo
