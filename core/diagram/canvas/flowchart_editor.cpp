#include "core/diagram/canvas/flowchart_editor.h"

#include "core/diagram/flowchart_container.h"
#include "core/diagram/flowchart_lines.h"
#include "core/platform/painter.h"

namespace vexo {

namespace {

/// The way in which a link runs as it arrives; none between the ends of two lines.
QPoint ArrivingDirection(const CFlowchartLink& link)
{
    switch (link.fromSide & kBoxSides ? link.fromSide : CFlowchartLink::ReverseLink(link.toSide)) {
    case kLeftSide:
        return {-1, 0};
    case kRightSide:
        return {1, 0};
    case kTopSide:
        return {0, -1};
    case kBottomSide:
        return {0, 1};
    default:
        return {};
    }
}

void DrawLink(Painter& painter, const CFlowchartLink& link, const Rect& line, int markerWidth, double zoom)
{
    painter.SetPen({kBlack});
    painter.SetBrush({kBlack});
    painter.Line(line.TopLeft(), line.BottomRight());

    const QPoint along = ArrivingDirection(link) * ToCoordinate((markerWidth * zoom + 1) / 2);
    if (!along.isNull()) {
        const QPoint base = line.BottomRight() - 2 * along;
        const QPoint head[] = {line.BottomRight(), base + along.transposed(), base - along.transposed()};
        painter.Polygon(head);
    }
    DrawLineTitle(painter, line, link.title, markerWidth, zoom);
}

}  // namespace

CFlowchartEditor::CFlowchartEditor(QWidget* parent)
    : CDiagramEditor(parent)
{
    SetBackgroundColor(Rgb(250, 250, 230));
    SetSnapToGrid(true);
    SetRestraints(Restraints::Paper);
}

CFlowchartEditor::~CFlowchartEditor()
{
    // Nobody is left to take a release, but the elements must not go on waiting for one.
    ClearEntityActionStatus();
}

CFlowchartEntityContainer* CFlowchartEditor::LinkedContainer() const
{
    return dynamic_cast<CFlowchartEntityContainer*>(GetDiagramEntityContainer());
}

bool CFlowchartEditor::CanLink() const
{
    return LinkedContainer() && LinkedContainer()->CanLink();
}

bool CFlowchartEditor::IsLinked() const
{
    return LinkedContainer() && LinkedContainer()->IsLinked();
}

void CFlowchartEditor::OnLink()
{
    Edit([this](CDiagramEntityContainer&) {
        CFlowchartEntityContainer* links = LinkedContainer();
        if (CanLink() && links->CreateLink(*links->GetPrimarySelected(), *links->GetSecondarySelected()))
            links->AdjustLinkedObjects(*links->GetPrimarySelected());
    });
}

void CFlowchartEditor::OnUnlink()
{
    Edit([this](CDiagramEntityContainer&) {
        if (IsLinked())
            LinkedContainer()->DeleteLink(LinkedContainer()->GetSelectedLink());
    });
}

void CFlowchartEditor::OnLinkDirection()
{
    Edit([this](CDiagramEntityContainer&) {
        if (CFlowchartLink* link = IsLinked() ? LinkedContainer()->GetSelectedLink() : nullptr)
            *link = link->Reversed();
    });
}

void CFlowchartEditor::OnSelectionMoved(InteractMode mode)
{
    if (mode == InteractMode::Resizing && GetSelectCount() == 1) {
        if (auto* line = dynamic_cast<CFlowchartLinkableLineSegment*>(GetSelectedObject()))
            line->Straighten();
    }
    if (CFlowchartEntityContainer* links = LinkedContainer())
        links->ModifyLinkedPositions();
}

QStringList CFlowchartEditor::SaveObjects() const
{
    QStringList lines = CDiagramEditor::SaveObjects();
    if (const CFlowchartEntityContainer* links = LinkedContainer()) {
        for (const CFlowchartLink& link : links->GetLinkArray())
            lines.append(link.GetString());
    }
    return lines;
}

void CFlowchartEditor::DrawObjects(Painter& painter, double zoom, const QRegion& exposed) const
{
    if (const CFlowchartEntityContainer* links = LinkedContainer()) {
        for (const CFlowchartLink& link : links->GetLinkArray()) {
            const CFlowchartEntity* from = links->GetNamedObject(link.from);
            const CFlowchartEntity* to = links->GetNamedObject(link.to);
            if (!from || !to)
                continue;
            const Rect line = Rect::FromCorners(Zoomed(from->GetLinkPosition(link.fromSide), zoom),
                                                Zoomed(to->GetLinkPosition(link.toSide), zoom));
            DrawLink(painter, link, line, GetMarkerSize().width(), zoom);
        }
    }
    CDiagramEditor::DrawObjects(painter, zoom, exposed);
}

void CFlowchartEditor::SetRuning(bool running)
{
    CDiagramEditor::SetRuning(running);
    if (running)
        return;
    m_actions.clear();
    m_announcementDue = false;
}

void CFlowchartEditor::OnElementPressed(CDiagramEntity& element, QPoint point)
{
    ProcessAction(ActionSlot::Press, element, point);
}

void CFlowchartEditor::OnElementDragged(CDiagramEntity& element, QPoint point)
{
    ProcessAction(ActionSlot::Drag, element, point);
}

void CFlowchartEditor::OnElementReleased(CDiagramEntity* element, QPoint point)
{
    if (element)
        ProcessAction(ActionSlot::Release, *element, point);
    ClearEntityActionStatus();
}

void CFlowchartEditor::ProcessAction(ActionSlot slot, CDiagramEntity& element, QPoint point)
{
    if (!element.GetActionEnable(slot))
        return;
    std::unique_ptr<CAction> action = element.GetAction(slot, point);
    FlashEntityRect(element);
    if (!action)
        return;

    action->SetActionTypeForEntity(static_cast<int>(slot));
    action->SetOwner(element.GetHandle());
    if (element.IsNeedUpdateSuspend())
        element.SetCanUpdate(false);
    m_actions.push_back(std::move(action));
    m_announcementDue = true;
    QMetaObject::invokeMethod(this, &CFlowchartEditor::DeliverActions, Qt::QueuedConnection);
}

void CFlowchartEditor::DeliverActions()
{
    if (m_delivering)
        return;
    const QPointer<CFlowchartEditor> alive = this;
    m_delivering = true;
    while (std::exchange(m_announcementDue, false)) {
        emit ActionsQueued();
        if (!alive)
            return;
    }
    m_delivering = false;
}

void CFlowchartEditor::hideEvent(QHideEvent*)
{
    // A view that is being closed may be gone before the event loop comes round.
    DeliverActions();
}

std::vector<std::unique_ptr<CAction>> CFlowchartEditor::GetActions()
{
    return std::exchange(m_actions, {});
}

void CFlowchartEditor::ClearEntityActionStatus()
{
    for (const auto& element : GetDiagramEntityContainer()->GetData()) {
        if (!element->IsWaitForMouse())
            continue;
        element->RestoreActionValue();
        element->SetWaitForMouse(false);
        if (element->IsNeedUpdateSuspend())
            element->SetCanUpdate(true);
    }
}

}  // namespace vexo
