#include "core/diagram/canvas/arrange.h"

#include "core/diagram/canvas/paper.h"
#include "core/diagram/entity.h"

namespace vexo {

namespace {

Edges Aligned(const Edges& edges, const Edges& reference, Alignment alignment)
{
    const Edges box = edges.Normalized();
    switch (alignment) {
    case Alignment::Left:
        return edges.Translated(reference.left - box.left, 0);
    case Alignment::Right:
        return edges.Translated(reference.right - box.right, 0);
    case Alignment::Top:
        return edges.Translated(0, reference.top - box.top);
    case Alignment::Bottom:
        return edges.Translated(0, reference.bottom - box.bottom);
    case Alignment::SameSize:
        break;
    }
    return {edges.left, edges.top, edges.left + std::copysign(reference.Width(), edges.Width()),
            edges.top + std::copysign(reference.Height(), edges.Height())};
}

/// Only the direction of the step snaps, so that an arrow key never moves anything sideways.
QPointF StepFrom(QPointF point, QPoint step, const Paper& paper)
{
    const QPoint target = paper.Snap(point.toPoint() + step);
    return {step.x() ? target.x() - point.x() : 0, step.y() ? target.y() - point.y() : 0};
}

}  // namespace

void Align(Selection selection, Alignment alignment)
{
    if (selection.size() < 2)
        return;
    const Edges reference = selection.back()->GetStoredEdges().Normalized();
    for (CDiagramEntity* element : selection)
        element->SetRect(Aligned(element->GetStoredEdges(), reference, alignment));
}

void MoveTogether(Selection selection, QPointF move, const Paper& paper)
{
    if (selection.empty())
        return;
    Edges box = selection.front()->GetStoredEdges().Normalized();
    for (const CDiagramEntity* element : selection)
        box = box.United(element->GetStoredEdges().Normalized());

    move = paper.RestrainMove(box, move);
    if (move.isNull())
        return;
    for (CDiagramEntity* element : selection)
        element->MoveRect(move.x(), move.y());
}

void Nudge(Selection selection, QPoint step, const Paper& paper)
{
    if (selection.empty())
        return;
    const Edges& reference = selection.back()->GetStoredEdges();
    MoveTogether(selection, StepFrom({reference.left, reference.top}, step, paper), paper);
}

void NudgeCorners(Selection selection, QPoint step, const Paper& paper)
{
    for (CDiagramEntity* element : selection) {
        Edges edges = element->GetStoredEdges();
        const Edges corner{edges.right, edges.bottom, edges.right, edges.bottom};
        const QPointF move = paper.RestrainMove(corner, StepFrom({edges.right, edges.bottom}, step, paper));
        edges.right += move.x();
        edges.bottom += move.y();
        element->SetRect(edges);
    }
}

}  // namespace vexo
