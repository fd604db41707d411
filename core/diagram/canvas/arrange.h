#pragma once

#include "core/diagram/edges.h"

#include <span>

// Moves and sizes several elements together. The topmost, which is the last, is the reference.
namespace vexo {

class CDiagramEntity;
struct Paper;

using Selection = std::span<CDiagramEntity* const>;

enum class Alignment { Left, Right, Top, Bottom, SameSize };

void Align(Selection selection, Alignment alignment);
/// Moves all by the same amount, as far as the restraints allow.
void MoveTogether(Selection selection, QPointF move, const Paper& paper);
/// One step of an arrow key for the whole elements, or for their bottom-right corners.
void Nudge(Selection selection, QPoint step, const Paper& paper);
void NudgeCorners(Selection selection, QPoint step, const Paper& paper);

}  // namespace vexo
