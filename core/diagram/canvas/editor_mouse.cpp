// The canvas and the mouse: picks what was hit, and hands each gesture to its tool.

#include "core/diagram/canvas/editor.h"
#include "core/diagram/container.h"

#include <QMouseEvent>

namespace vexo {

namespace {

constexpr int kDragScrollStep = 10;

double AreaOf(const CDiagramEntity& element)
{
    const Rect rect = element.GetRect().Normalized();
    return double(rect.Width()) * rect.Height();
}

Qt::CursorShape CursorOf(HitCode code)
{
    if (!IsHandle(code))
        return code == HitCode::Body ? Qt::SizeAllCursor : Qt::ArrowCursor;
    const QPoint direction = HandleDirection(code);
    if (direction.x() == 0)
        return Qt::SizeVerCursor;
    if (direction.y() == 0)
        return Qt::SizeHorCursor;
    return direction.x() == direction.y() ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
}

}  // namespace

/// The button is held on a screen that is operated, not edited.
class CDiagramEditor::OperatingTool : public MouseTool
{
public:
    OperatingTool(CDiagramEditor& editor, const MousePosition& start)
        : m_editor(editor)
    {
        CDiagramEntity* element = editor.Pick(start.client).element;
        if (!element || !element->HasActionAll())
            return;
        element->SelectAlone(true);
        if (!editor.m_running)
            return;
        m_pressed = element->GetHandle();
        element->OnMessage_LButtonDown(true);
        editor.OnElementPressed(*element, start.paper);
    }

    InteractMode Mode() const override { return InteractMode::Operating; }

    void Move(const MousePosition& position) override
    {
        CDiagramEntity* element = m_editor.Pick(position.client).element;
        if (element && m_editor.m_running)
            m_editor.OnElementDragged(*element, position.paper);
    }

    void Finish() override
    {
        const auto pressed = m_pressed.lock();
        if (pressed)
            pressed->OnMessage_LButtonUp();
        if (m_editor.m_running)
            m_editor.OnElementReleased(pressed.get(), m_editor.m_pointer.paper);
    }

private:
    CDiagramEditor& m_editor;
    std::weak_ptr<CDiagramEntity> m_pressed;
};

void CDiagramEditor::OnElementPressed(CDiagramEntity&, QPoint) {}
void CDiagramEditor::OnElementDragged(CDiagramEntity&, QPoint) {}
void CDiagramEditor::OnElementReleased(CDiagramEntity*, QPoint) {}
void CDiagramEditor::OnSelectionMoved(InteractMode) {}

InteractMode CDiagramEditor::GetInteractMode() const
{
    if (m_tool)
        return m_tool->Mode();
    return IsDrawing() ? InteractMode::Drawing : InteractMode::None;
}

void CDiagramEditor::StartDrawingObject(std::unique_ptr<CDiagramEntity> pattern)
{
    const bool wasDrawing = std::exchange(m_pattern, nullptr) != nullptr;
    EndGesture();
    if (IsEditable())
        m_pattern = std::move(pattern);
    UpdateCursor();
    if (wasDrawing && !IsDrawing())
        emit DrawingEnded();
}

void CDiagramEditor::StopDrawing()
{
    StartDrawingObject(nullptr);
}

void CDiagramEditor::SetMultidraw(bool multidraw)
{
    m_multidraw = multidraw;
    StopDrawing();
}

MousePosition CDiagramEditor::PositionAt(QPoint client) const
{
    return {client, ScreenToVirtual(client)};
}

CDiagramEntity* CDiagramEditor::GetObjectByPoint(QPoint point) const
{
    for (int i = GetObjectCount() - 1; i >= 0; --i) {
        CDiagramEntity* element = m_container->GetAt(i);
        if (element->GetHitCodeIn(point, element->GetRect().Normalized()) != HitCode::None)
            return element;
    }
    return nullptr;
}

HitCode CDiagramEditor::HitCodeOf(const CDiagramEntity& element, QPoint client) const
{
    return element.GetHitCodeIn(client, VirtualToScreen(element.GetRect()));
}

CDiagramEditor::Hit CDiagramEditor::Pick(QPoint client) const
{
    // An operator sees no handles, so those of a neighbour must not take a click from the element itself.
    const Hit inside = IsEditable() ? Hit() : PickFromTop(client, false);
    return inside.element ? inside : PickFromTop(client, true);
}

CDiagramEditor::Hit CDiagramEditor::PickFromTop(QPoint client, bool withOuterHandles) const
{
    // Below hollow elements the search goes on to the first solid one, and the smallest of them all wins.
    Hit best;
    for (int i = GetObjectCount() - 1; i >= 0; --i) {
        CDiagramEntity& element = *m_container->GetAt(i);
        const HitCode code = HitCodeOf(element, client);
        if (code == HitCode::None)
            continue;
        if (IsHandle(code) && !withOuterHandles && !VirtualToScreen(element.GetRect()).Contains(client))
            continue;
        if (IsHandle(code) && element.IsSelected() && IsEditable())
            return {&element, code};

        if (!best.element || AreaOf(element) < AreaOf(*best.element))
            best = {&element, code};
        if (!element.IsHollow())
            break;
    }
    return best;
}

HitCode CDiagramEditor::PaperHitCode(QPoint client) const
{
    return HitBox(client, VirtualToScreen(Rect::FromSize({}, GetVirtualSize())), m_markerSize);
}

std::unique_ptr<MouseTool> CDiagramEditor::ToolForPress(const MousePosition& position, bool toggles)
{
    if (!IsEditable()) {
        m_container->UnselectAll();
        return std::make_unique<OperatingTool>(*this, position);
    }
    if (IsDrawing()) {
        const bool allowed = GetPaper().Restrain(position.paper) == position.paper;
        return allowed ? MakePlacingTool(*this, position, *m_pattern) : nullptr;
    }

    if (const auto selection = m_container->GetSelection(); !toggles && selection.size() > 1) {
        const auto anchor =
            std::find_if(selection.rbegin(), selection.rend(), [&](const CDiagramEntity* element) {
                return element->GetHitCode(position.paper) == HitCode::Body;
            });
        if (anchor != selection.rend())
            return MakeMoveTool(*this, position, **anchor);
    }

    const Hit hit = Pick(position.client);
    if (toggles) {
        if (hit.element)
            hit.element->Select(!hit.element->IsSelected());
        return hit.element || GetSelectCount() > 0 ? nullptr : ToolForPaper(position);
    }

    m_container->UnselectAll();
    if (!hit.element)
        return ToolForPaper(position);
    hit.element->Select(true);
    if (IsHandle(hit.code))
        return MakeResizeTool(*this, position, *hit.element, hit.code);
    return MakeMoveTool(*this, position, *hit.element);
}

std::unique_ptr<MouseTool> CDiagramEditor::ToolForPaper(const MousePosition& position)
{
    if (m_paperResizable) {
        const QSize size = GetVirtualSize();
        const auto inZone = [&](int at, int edge) { return at >= edge - m_resizeZone && at <= edge; };
        const HitCode code = PaperHitCode(position.client);
        m_paperSelected = IsHandle(code) || inZone(position.paper.x(), size.width()) ||
                          inZone(position.paper.y(), size.height());
        if (IsHandle(code))
            return MakePaperResizeTool(*this, code);
    }
    return MakeRubberBandTool(*this, position);
}

void CDiagramEditor::mousePressEvent(QMouseEvent* event)
{
    const bool wasPanning = m_panner.IsActive();
    m_panner.Stop();
    const MousePosition position = PositionAt(event->position().toPoint());

    if (event->button() == Qt::LeftButton) {
        if (m_buttonHeld)
            ReleaseLeftButton();
        m_pointer = position;
        m_paperSelected = false;
        if (m_tool)
            m_tool->Press(position);
        else
            m_tool = ToolForPress(position, event->modifiers().testFlag(Qt::ControlModifier));
        m_buttonHeld = true;
    } else if (event->button() == Qt::RightButton) {
        PressRightButton(position);
    } else if (event->button() == Qt::MiddleButton && !wasPanning) {
        m_panner.Start(position.client);
    }
    Refresh();
}

void CDiagramEditor::PressRightButton(const MousePosition& position)
{
    const bool placesPoints = m_tool && m_tool->SpansClicks();
    if (placesPoints)
        m_tool->Press(position);
    StopDrawing();

    CDiagramEntity* element = placesPoints ? nullptr : Pick(position.client).element;
    if (element && !element->IsSelected() && IsEditable()) {
        m_container->UnselectAll();
        element->Select(true);
    }
}

void CDiagramEditor::mouseMoveEvent(QMouseEvent* event)
{
    // The release went elsewhere, to a dialog perhaps.
    if (m_buttonHeld && !event->buttons().testFlag(Qt::LeftButton))
        ReleaseLeftButton();

    const QPoint client = event->position().toPoint();
    const bool edits = m_tool && IsEditable();
    if (edits)
        ScrollTowards(client);
    m_pointer = PositionAt(client);
    m_panner.MoveTo(client);
    if (m_tool)
        m_tool->Move(m_pointer);
    if (edits)
        viewport()->update();
    UpdateCursor();
    emit PointerMoved(m_pointer.paper);
}

void CDiagramEditor::ScrollTowards(QPoint client)
{
    const auto beyond = [](int at, int size) { return (at >= size) - (at < 0); };
    const QPoint direction(beyond(client.x(), viewport()->width()), beyond(client.y(), viewport()->height()));
    SetScrollPosition(GetScrollPosition() + direction * kDragScrollStep);
}

void CDiagramEditor::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pointer = PositionAt(event->position().toPoint());
    if (m_buttonHeld && m_tool && IsEditable())
        m_tool->Move(m_pointer);
    if (m_buttonHeld)
        ReleaseLeftButton();
    emit PointerReleased(m_pointer.paper);
}

void CDiagramEditor::ReleaseLeftButton()
{
    m_buttonHeld = false;
    if (!m_tool) {
        StopDrawing();
        return;
    }
    m_tool->Release(m_pointer);
    if (m_tool->SpansClicks())
        viewport()->update();
    else
        EndGesture();
}

void CDiagramEditor::EndGesture()
{
    m_buttonHeld = false;
    std::unique_ptr<MouseTool> tool = std::move(m_tool);
    if (!tool)
        return;
    tool->Finish();
    tool.reset();
    if (!m_multidraw)
        StopDrawing();
    Refresh();
}

void CDiagramEditor::mouseDoubleClickEvent(QMouseEvent* event)
{
    const MousePosition position = PositionAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
    } else if (m_tool && m_tool->SpansClicks()) {
        m_tool->Press(position);
        EndGesture();
    } else if (!m_running) {
        emit DoubleClicked(position.paper);
    }
}

bool CDiagramEditor::event(QEvent* event)
{
    // Once the mouse has gone to another window no release will come, and a held command must not stay held.
    switch (event->type()) {
    case QEvent::FocusOut:
    case QEvent::Hide:
    case QEvent::WindowBlocked:
    case QEvent::WindowDeactivate:
        m_panner.Stop();
        if (m_buttonHeld)
            ReleaseLeftButton();
        break;
    case QEvent::EnabledChange:
        EndGesture();
        break;
    default:
        break;
    }
    return QAbstractScrollArea::event(event);
}

void CDiagramEditor::UpdateCursor()
{
    const Qt::CursorShape shape = CursorAt(m_pointer.client);
    if (shape != viewport()->cursor().shape())
        viewport()->setCursor(shape);
}

Qt::CursorShape CDiagramEditor::CursorAt(QPoint client) const
{
    if (m_panner.IsActive())
        return m_panner.Cursor();
    if (IsDrawing())
        return Qt::CrossCursor;
    if (!IsEditable())
        return Qt::ArrowCursor;
    if (m_tool)
        return m_tool->Mode() == InteractMode::Moving ? Qt::SizeAllCursor : viewport()->cursor().shape();

    for (const CDiagramEntity* element : m_container->GetSelection()) {
        const HitCode code = HitCodeOf(*element, client);
        if (IsHandle(code) && element->GetCursor(code) != HitCode::None)
            return CursorOf(element->IsDirected() ? HitCode::Body : code);
    }
    const HitCode paperCode = m_paperSelected ? PaperHitCode(client) : HitCode::None;
    return IsHandle(paperCode) ? CursorOf(paperCode) : Qt::ArrowCursor;
}

}  // namespace vexo
