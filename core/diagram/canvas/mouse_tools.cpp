#include "core/diagram/canvas/arrange.h"
#include "core/diagram/canvas/editor.h"
#include "core/diagram/container.h"

#include <QPainter>

namespace vexo {

namespace {

/// Tells a drag from a click by an unsteady hand.
class DragThreshold
{
public:
    explicit DragThreshold(const MousePosition& start)
        : m_start(start.client)
    {}

    bool IsPassed(const MousePosition& position)
    {
        m_passed |= (position.client - m_start).manhattanLength() >= 3;
        return m_passed;
    }

private:
    QPoint m_start;
    bool m_passed = false;
};

/// A tool that changes the screen. It holds its element weakly, as timers fire during a gesture.
class EditingTool : public MouseTool
{
protected:
    explicit EditingTool(CDiagramEditor& editor)
        : m_editor(editor)
        , m_container(*editor.GetDiagramEntityContainer())
    {}

    /// Call before each change. A plain click then never pays for a copy of the screen.
    void BeginEdit()
    {
        if (!m_edit)
            m_edit.emplace(m_container);
    }

    CDiagramEntity& Place(const CDiagramEntity& pattern, QPoint at)
    {
        BeginEdit();
        m_container.UnselectAll();
        CDiagramEntity& element = *m_editor.AddObject(CloneForPlacing(pattern));
        element.SetRect(Rect::FromSize(at, element.GetDefaultSize()));
        element.Select(true);
        m_element = element.GetHandle();
        return element;
    }

    /// The grid point for `point` within the restraints.
    QPoint Allowed(QPoint point) const
    {
        const Paper paper = m_editor.GetPaper();
        return paper.Restrain(paper.Snap(point));
    }

    CDiagramEditor& m_editor;
    CDiagramEntityContainer& m_container;
    std::weak_ptr<CDiagramEntity> m_element;

private:
    std::optional<UndoableEdit> m_edit;
};

class RubberBandTool : public MouseTool
{
public:
    RubberBandTool(CDiagramEditor& editor, const MousePosition& start)
        : m_editor(editor)
        , m_band(Rect::FromCorners(start.paper, start.paper))
    {}

    InteractMode Mode() const override { return InteractMode::RubberBand; }
    void Move(const MousePosition& position) override
    {
        m_band = Rect::FromCorners(m_band.TopLeft(), position.paper);
    }

    void Release(const MousePosition&) override
    {
        const Rect band = m_band.Normalized();
        const Rect area = band.Inflated(band.Width() == 0, band.Height() == 0);
        CDiagramEntityContainer& container = *m_editor.GetDiagramEntityContainer();
        container.UnselectAll();
        for (const auto& element : container.GetData()) {
            if (!element->IsSelected() && element->BodyInRect(area))
                element->Select(true);
        }
    }

    void Paint(QPainter& painter) const override
    {
        QColor color = m_editor.palette().color(QPalette::Highlight);
        painter.setPen(color);
        color.setAlpha(40);
        painter.setBrush(color);
        painter.drawRect(m_editor.VirtualToScreen(m_band).ToQRect());
    }

private:
    CDiagramEditor& m_editor;
    Rect m_band;
};

class MoveTool : public EditingTool
{
public:
    MoveTool(CDiagramEditor& editor, const MousePosition& start, CDiagramEntity& anchor)
        : EditingTool(editor)
        , m_threshold(start)
        , m_offset(anchor.GetStoredEdges().Truncated().TopLeft() - start.paper)
    {
        m_element = anchor.GetHandle();
    }

    InteractMode Mode() const override { return InteractMode::Moving; }

    void Move(const MousePosition& position) override
    {
        const auto anchor = m_element.lock();
        if (!anchor || !m_threshold.IsPassed(position))
            return;
        BeginEdit();
        const Paper paper = m_editor.GetPaper();
        const QPointF corner = paper.Snap(position.paper + m_offset);
        MoveTogether(m_container.GetSelection(), corner - QPointF(anchor->GetLeft(), anchor->GetTop()),
                     paper);
        m_editor.OnSelectionMoved(Mode());
    }

private:
    DragThreshold m_threshold;
    QPoint m_offset;
};

/// Moves one end of an extent towards `target`, as far as the limits of its length allow.
void DragEdge(double& start, double& end, int direction, double target, int minimum, int maximum)
{
    if (direction == 0)
        return;
    const double fixed = direction < 0 ? end : start;
    double length = (target - fixed) * direction;
    if (minimum != kNoLimit)
        length = std::max<double>(length, minimum);
    if (maximum != kNoLimit)
        length = std::min<double>(length, maximum);
    (direction < 0 ? start : end) = fixed + length * direction;
}

class ResizeTool : public EditingTool
{
public:
    ResizeTool(CDiagramEditor& editor, const MousePosition& start, CDiagramEntity& element, HitCode handle)
        : EditingTool(editor)
        , m_threshold(start)
    {
        Grab(element, handle, start.paper);
    }

    /// Places a new element and grabs its corner.
    ResizeTool(CDiagramEditor& editor, const MousePosition& start, const CDiagramEntity& pattern)
        : EditingTool(editor)
        , m_threshold(start)
    {
        CDiagramEntity& element = Place(pattern, Allowed(start.paper));
        MoveTogether(m_container.GetSelection(), {}, editor.GetPaper());
        Grab(element, HitCode::BottomRight, start.paper);
        m_offset = {};  // a drag spans the element, whatever its default size
    }

    InteractMode Mode() const override { return InteractMode::Resizing; }

    void Move(const MousePosition& position) override
    {
        const auto element = m_element.lock();
        if (!element || !m_threshold.IsPassed(position))
            return;
        BeginEdit();
        const QPoint target = Allowed(position.paper + m_offset);
        const QSize minimum = element->GetMinimumSize();
        const QSize maximum = element->GetMaximumSize();
        Edges edges = element->GetStoredEdges();
        DragEdge(edges.left, edges.right, m_direction.x(), target.x(), minimum.width(), maximum.width());
        DragEdge(edges.top, edges.bottom, m_direction.y(), target.y(), minimum.height(), maximum.height());
        element->SetRect(edges);
        m_editor.OnSelectionMoved(Mode());
    }

private:
    void Grab(CDiagramEntity& element, HitCode handle, QPoint pointer)
    {
        m_element = element.GetHandle();
        m_direction = HandleDirection(handle);

        // A line names its handles by its own ends; any other element by where they are on the screen.
        const Rect stored = element.GetStoredEdges().Truncated();
        m_offset = HandleCenter(handle, element.IsDirected() ? stored : stored.Normalized()) - pointer;
        if (!element.IsDirected() && stored.Width() < 0)
            m_direction.rx() *= -1;
        if (!element.IsDirected() && stored.Height() < 0)
            m_direction.ry() *= -1;
    }

    DragThreshold m_threshold;
    QPoint m_direction;
    QPoint m_offset;
};

/// Places a polyline: each click adds a point, and so does the end of a drag.
class PointsTool : public EditingTool
{
public:
    PointsTool(CDiagramEditor& editor, const MousePosition& start, const CDiagramEntity& pattern)
        : EditingTool(editor)
        , m_threshold(start)
    {
        Place(pattern, Allowed(start.paper)).AddPoint(Allowed(start.paper));
    }

    InteractMode Mode() const override { return InteractMode::Resizing; }
    bool SpansClicks() const override { return true; }

    void Move(const MousePosition& position) override
    {
        if (const auto element = m_element.lock())
            element->SetEndPoint(Allowed(position.paper));
    }

    void Press(const MousePosition& position) override
    {
        m_threshold = DragThreshold(position);
        AddPoint(position);
    }

    void Release(const MousePosition& position) override
    {
        if (m_threshold.IsPassed(position))
            AddPoint(position);
    }

    void Finish() override
    {
        const auto element = m_element.lock();
        if (!element)
            return;
        element->SetEndPoint(std::nullopt);
        // A single point would be invisible and all but impossible to pick again.
        if (!m_leftFirstPoint)
            m_container.Remove(element.get());
    }

private:
    void AddPoint(const MousePosition& position)
    {
        const auto element = m_element.lock();
        if (!element)
            return;
        const Edges before = element->GetStoredEdges();
        element->AddPoint(Allowed(position.paper));
        m_leftFirstPoint |= element->GetStoredEdges() != before;
    }

    DragThreshold m_threshold;
    bool m_leftFirstPoint = false;
};

class PaperResizeTool : public EditingTool
{
public:
    PaperResizeTool(CDiagramEditor& editor, HitCode handle)
        : EditingTool(editor)
        , m_direction(HandleDirection(handle))
    {}

    InteractMode Mode() const override { return InteractMode::PaperResizing; }

    void Move(const MousePosition& position) override
    {
        BeginEdit();
        const Paper paper = m_editor.GetPaper();
        const QPoint target = paper.Snap(position.paper);
        const QSize size(m_direction.x() > 0 ? target.x() : paper.size.width(),
                         m_direction.y() > 0 ? target.y() : paper.size.height());
        const Rect used = Rect::FromSize(m_container.GetStartPoint(), m_container.GetTotalSize());
        m_editor.SetVirtualSize(size.expandedTo(paper.SmallestSize(used.BottomRight())));
    }

private:
    QPoint m_direction;
};

}  // namespace

std::unique_ptr<MouseTool> MakeRubberBandTool(CDiagramEditor& editor, const MousePosition& start)
{
    return std::make_unique<RubberBandTool>(editor, start);
}

std::unique_ptr<MouseTool> MakeMoveTool(CDiagramEditor& editor, const MousePosition& start,
                                        CDiagramEntity& anchor)
{
    return std::make_unique<MoveTool>(editor, start, anchor);
}

std::unique_ptr<MouseTool> MakeResizeTool(CDiagramEditor& editor, const MousePosition& start,
                                          CDiagramEntity& element, HitCode handle)
{
    return std::make_unique<ResizeTool>(editor, start, element, handle);
}

std::unique_ptr<MouseTool> MakePaperResizeTool(CDiagramEditor& editor, HitCode handle)
{
    return std::make_unique<PaperResizeTool>(editor, handle);
}

std::unique_ptr<MouseTool> MakePlacingTool(CDiagramEditor& editor, const MousePosition& start,
                                           const CDiagramEntity& pattern)
{
    if (pattern.IsCreateEndWhenLButtonUp())
        return std::make_unique<ResizeTool>(editor, start, pattern);
    return std::make_unique<PointsTool>(editor, start, pattern);
}

}  // namespace vexo
