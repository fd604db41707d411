#pragma once

#include "core/diagram/element_kinds.h"

// Elements with all that they need to show their whole picture, for the contact sheets and the benchmark.
namespace vexo {

class ManualClock;

template <class... Kinds>
bool IsKindOf(const CDiagramEntity& element)
{
    return (dynamic_cast<const Kinds*>(&element) || ...);
}

/// An element of the kind that fills `rect`, with pens, pictures or children where it has none by itself.
std::unique_ptr<CDiagramEntity> PlaceShowpiece(const ElementKind& kind, const Rect& rect);

/// Starts the element and feeds it until its curves or rows are full. The report panels are left as they
/// are designed: in a run they are widgets, and the element draws nothing.
void RunShowpiece(CDiagramEntity& element, ManualClock& clock);

}  // namespace vexo
