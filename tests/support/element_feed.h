#pragma once

#include "core/diagram/element_kinds.h"
#include "core/platform/paths.h"

// Elements as an engineer would place them and a run would feed them, for tests, pictures and benchmarks.
namespace vexo {

/// An element of the kind that fills `rect` and is bound to the variable "Level".
inline std::unique_ptr<CDiagramEntity> PlaceSample(const ElementKind& kind, const Rect& rect)
{
    std::unique_ptr<CDiagramEntity> element = kind.create();
    element->SetAppPath(GetProgramFolder());
    if (element->IsCreateEndWhenLButtonUp()) {
        element->SetRect(rect);
    } else {
        const int middle = rect.Center().x();
        for (const QPoint point : {QPoint(rect.left, rect.bottom), QPoint(middle, rect.bottom),
                                   QPoint(middle, rect.top), QPoint(rect.right, rect.top)})
            element->AddPoint(point);
        element->SetEndPoint({});
    }
    element->SetVariable("Level");
    return element;
}

/// Gives `value` to each of the element's variables and logic formulas, if it is running.
inline void FeedValue(CDiagramEntity& element, double value)
{
    if (!element.GetRuning())
        return;
    if (element.GetVariableCount() > 1)
        element.UpdateVariableValues(std::vector(element.GetVariableCount(), value));
    else
        element.UpdateVariableValue(element.GetVariable(), value);
    element.DoSomethingAfterUpdateValue();
    if (element.GetLogicVariableCount() > 0)
        element.UpdateLogicVariableValue(std::vector(element.GetLogicVariableCount(), value));
    element.Animate();
}

}  // namespace vexo
