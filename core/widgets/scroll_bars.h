#pragma once

class QAbstractScrollArea;

namespace vexo {

/// Gives the area's scroll bars a dark handle on a pale track. The style's own handle is paler than its
/// groove on the suite's light palette, and reads as the groove; a view of a plant must show at a glance
/// which part is in view.
void ShowWhereTheViewIs(QAbstractScrollArea& area);

}  // namespace vexo
