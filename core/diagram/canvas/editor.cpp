// The canvas: its container, modes, zoom, scrolling and painting.

#include "core/diagram/canvas/editor.h"

#include "core/diagram/container.h"
#include "core/platform/painter.h"
#include "core/widgets/scroll_bars.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

namespace vexo {

namespace {

constexpr double kSmallestZoom = 0.01;
constexpr int kAnimationMs = 50;
constexpr int kScrollStep = 20;
/// Beyond this many changed elements, keeping their region costs more than painting everything.
constexpr int kMostSeparateFlashes = 100;

void SetScrollRange(QScrollBar& bar, int content, int visible)
{
    bar.setRange(0, std::max(0, content - visible));
    bar.setPageStep(visible);
    bar.setSingleStep(kScrollStep);
}

}  // namespace

CDiagramEditor::CDiagramEditor(QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_ownContainer(std::make_unique<CDiagramEntityContainer>())
    , m_container(m_ownContainer.get())
{
    setObjectName("canvas");
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    ShowWhereTheViewIs(*this);
    m_container->SetContainerView(this);
    connect(&m_animation, &QTimer::timeout, this, &CDiagramEditor::Animate);
}

CDiagramEditor::~CDiagramEditor()
{
    blockSignals(true);
    EndGesture();
    if (m_container->GetContainerView() == this)
        m_container->SetContainerView(nullptr);
}

void CDiagramEditor::SetDiagramEntityContainer(CDiagramEntityContainer* container)
{
    EndGesture();
    if (m_container->GetContainerView() == this)
        m_container->SetContainerView(nullptr);
    m_container = container ? container : m_ownContainer.get();

    // A container has one view. One that lost it must not keep a pointer that nobody would take back.
    if (ElementHost* previous = m_container->GetContainerView()) {
        m_container->SetContainerView(nullptr);
        previous->OnContainerDestroyed();
    }
    m_container->SetContainerView(this);
    m_paperSelected = false;
    SetupScrollbars();
    Refresh();
}

void CDiagramEditor::OnContainerDestroyed()
{
    m_tool.reset();
    m_container = m_ownContainer.get();
    m_container->SetContainerView(this);
    SetupScrollbars();
    viewport()->update();
}

void CDiagramEditor::Init(QWidget* owner)
{
    m_owner = owner;
}

QWidget* CDiagramEditor::GetOwnerWindow() const
{
    return m_owner ? m_owner.data() : parentWidget();
}

void CDiagramEditor::InitialUpdate()
{
    m_container->InitialUpdate();
}

void CDiagramEditor::Clear()
{
    StopDrawing();
    // Not the override: the release of the press that opened the next screen must stay queued.
    CDiagramEditor::SetRuning(false);
    m_panner.Stop();
    m_paperSelected = false;
    SetZoom(1);
    SetScrollPosition({});
}

void CDiagramEditor::New()
{
    Clear();
    m_container->Clear();
    Refresh();
}

bool CDiagramEditor::IsModified() const
{
    return m_container->IsModified();
}

void CDiagramEditor::SetModified(bool modified)
{
    m_container->SetModified(modified);
}

QStringList CDiagramEditor::Save()
{
    SetModified(false);
    return QStringList(m_container->GetString()) + SaveObjects();
}

QStringList CDiagramEditor::SaveObjects() const
{
    QStringList lines;
    for (const auto& element : m_container->GetData())
        lines.append(element->GetString());
    return lines;
}

bool CDiagramEditor::FromString(const QString& paperLine)
{
    const bool accepted = m_container->FromString(paperLine);
    SetupScrollbars();
    return accepted;
}

int CDiagramEditor::GetObjectCount() const
{
    return m_container->GetSize();
}

int CDiagramEditor::GetSelectCount() const
{
    return m_container->GetSelectCount();
}

CDiagramEntity* CDiagramEditor::GetSelectedObject() const
{
    const std::vector<CDiagramEntity*> selection = m_container->GetSelection();
    return selection.empty() ? nullptr : selection.back();
}

bool CDiagramEditor::IsEntityValid(const CDiagramEntity* element) const
{
    return m_container->IsEntityValid(element);
}

CDiagramEntity* CDiagramEditor::AddObject(std::unique_ptr<CDiagramEntity> element)
{
    viewport()->update();
    return m_container->Add(std::move(element));
}

void CDiagramEditor::SetRuning(bool running)
{
    if (running == m_running)
        return;
    StopDrawing();
    m_running = running;
    m_paperSelected = false;
    if (running)
        m_animation.start(kAnimationMs);
    else
        m_animation.stop();
    UnselectAll();
}

void CDiagramEditor::SetCanEdit(bool canEdit)
{
    if (canEdit != m_canEdit)
        StopDrawing();
    m_canEdit = canEdit;
    Refresh();
}

void CDiagramEditor::Refresh()
{
    viewport()->update();
    UpdateCursor();
    emit StateChanged();
}

Paper CDiagramEditor::GetPaper() const
{
    Paper paper = m_paper;
    paper.size = GetVirtualSize();
    return paper;
}

QSize CDiagramEditor::GetVirtualSize() const
{
    const QSize stored = m_container->GetVirtualSize();
    return {stored.width() > 0 ? stored.width() : viewport()->width(),
            stored.height() > 0 ? stored.height() : viewport()->height()};
}

void CDiagramEditor::SetVirtualSize(QSize size)
{
    if (size == m_container->GetVirtualSize())
        return;
    m_container->SetVirtualSize(size);
    m_container->SetModified(true);
    SetupScrollbars();
}

void CDiagramEditor::SetZoom(double zoom)
{
    zoom = std::max({kSmallestZoom, m_zoomMin, std::min(m_zoomMax, zoom)});
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    SetupScrollbars();
    NotifyViewMoved();
    emit ZoomChanged(zoom);
}

bool CDiagramEditor::ZoomToFit(QSize area)
{
    const QSize used = m_container->GetTotalSize();
    if (used.isEmpty())
        return false;
    const QSizeF needed = used + 2 * m_markerSize;
    SetZoom(std::min(area.width() / needed.width(), area.height() / needed.height()));
    return true;
}

bool CDiagramEditor::ZoomToFit(QPoint start, QSize area)
{
    if (!ZoomToFit(area))
        return false;
    SetScrollPosition(Zoomed(start - QPoint(m_markerSize.width(), m_markerSize.height()), m_zoom));
    return true;
}

void CDiagramEditor::ZoomToFitScreen()
{
    ZoomToFit(m_container->GetStartPoint(), viewport()->size());
}

void CDiagramEditor::ScrollIntoView(const CDiagramEntity* element)
{
    const Rect all = Rect::FromSize(m_container->GetStartPoint(), m_container->GetTotalSize());
    const Rect target = Edges::From(element ? element->GetRect().Normalized() : all).AtZoom(m_zoom);
    if (target.Width() <= viewport()->width() && target.Height() <= viewport()->height())
        SetScrollPosition(target.Center() - viewport()->rect().center());
    else
        ZoomToFitScreen();
}

QPoint CDiagramEditor::GetScrollPosition() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void CDiagramEditor::SetScrollPosition(QPoint position)
{
    horizontalScrollBar()->setValue(position.x());
    verticalScrollBar()->setValue(position.y());
}

void CDiagramEditor::SetupScrollbars()
{
    const QSize paper = GetVirtualSize();
    SetScrollRange(*horizontalScrollBar(), Zoomed(paper.width(), m_zoom), viewport()->width());
    SetScrollRange(*verticalScrollBar(), Zoomed(paper.height(), m_zoom), viewport()->height());
    viewport()->update();
}

void CDiagramEditor::NotifyViewMoved()
{
    for (const auto& element : m_container->GetData())
        element->OnViewMoved();
}

void CDiagramEditor::resizeEvent(QResizeEvent*)
{
    SetupScrollbars();
}

void CDiagramEditor::scrollContentsBy(int, int)
{
    viewport()->update();
    NotifyViewMoved();
}

void CDiagramEditor::wheelEvent(QWheelEvent* event)
{
    if (m_wheelMode == WheelMode::Scroll)
        QAbstractScrollArea::wheelEvent(event);
    else if (event->angleDelta().y() < 0)
        ZoomIn();
    else if (event->angleDelta().y() > 0)
        ZoomOut();
}

QPoint CDiagramEditor::ScreenToVirtual(QPoint point) const
{
    return Zoomed(point + GetScrollPosition(), 1 / m_zoom);
}

Rect CDiagramEditor::ScreenToVirtual(const Rect& rect) const
{
    return Rect::FromCorners(ScreenToVirtual(rect.TopLeft()), ScreenToVirtual(rect.BottomRight()))
        .Normalized();
}

QPoint CDiagramEditor::VirtualToScreen(QPoint point) const
{
    return Zoomed(point, m_zoom) - GetScrollPosition();
}

Rect CDiagramEditor::VirtualToScreen(const Rect& rect) const
{
    return Rect::FromCorners(VirtualToScreen(rect.TopLeft()), VirtualToScreen(rect.BottomRight()))
        .Normalized();
}

QPoint CDiagramEditor::GetMousePoint() const
{
    return viewport()->mapFromGlobal(QCursor::pos());
}

QRect CDiagramEditor::GetSurfaceRect(const CDiagramEntity& element) const
{
    return element.GetEdges().AtZoom(m_zoom).Translated(-GetScrollPosition()).ToQRect();
}

void CDiagramEditor::FlashEntityRect(const CDiagramEntity& element)
{
    if (m_flashesSincePaint > kMostSeparateFlashes)
        return;

    QRect dirty = element.GetPaintBounds(m_zoom).Translated(-GetScrollPosition()).ToQRect();
    const QRect present = VirtualToScreen(element.GetRect()).ToQRect();
    const QRect previous = VirtualToScreen(element.GetFlashRect()).ToQRect();
    // Whatever reaches beyond the rectangle now did so at the old place too.
    if (previous != present && element.GetFlashRect() != Rect{})
        dirty |= QRect(previous.topLeft() + dirty.topLeft() - present.topLeft(),
                       previous.bottomRight() + dirty.bottomRight() - present.bottomRight());

    if (dirty.intersects(viewport()->rect()))
        viewport()->update(++m_flashesSincePaint > kMostSeparateFlashes ? viewport()->rect() : dirty);
}

void CDiagramEditor::Animate()
{
    if (!isVisible())
        return;
    for (const auto& element : m_container->GetData()) {
        const bool blinked = element->TakeAlarmBlink();
        if (element->Animate() || blinked)
            FlashEntityRect(*element);
    }
}

void CDiagramEditor::paintEvent(QPaintEvent* event)
{
    m_flashesSincePaint = 0;
    QPainter surface(viewport());
    surface.fillRect(event->rect(), m_nonClientColor.ToQColor());

    surface.save();
    surface.translate(-GetScrollPosition());
    const QRegion exposed = event->region().translated(GetScrollPosition());
    GetPaper().Paint(surface, Rect::FromQRect(exposed.boundingRect()), m_zoom);
    {
        Painter painter(surface);
        DrawObjects(painter, m_zoom, exposed);
        if (m_paperSelected)
            PaintPaperHandles(painter);
    }
    surface.restore();

    if (m_tool)
        m_tool->Paint(surface);
    m_panner.Paint(surface);
}

void CDiagramEditor::DrawObjects(Painter& painter, double zoom, const QRegion& exposed) const
{
    for (const auto& element : m_container->GetData()) {
        if (exposed.intersects(element->GetPaintBounds(zoom).ToQRect()))
            element->DrawObject(painter, zoom);
    }
}

void CDiagramEditor::PaintPaperHandles(Painter& painter) const
{
    const Rect paper = Edges::From(Rect::FromSize({}, GetVirtualSize())).AtZoom(m_zoom);
    for (const HitCode handle : kHandles)
        painter.FillSolidRect(MarkerRect(handle, paper, m_markerSize), kBlack);
}

void CDiagramEditor::Print(Painter& painter, const Rect& rect, double zoom)
{
    UnselectAll();
    painter.FillSolidRect(rect, m_paper.background);
    DrawObjects(painter, zoom, rect.ToQRect());
}

}  // namespace vexo
