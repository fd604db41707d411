#pragma once

#include "core/diagram/canvas/mouse_tool.h"
#include "core/diagram/canvas/panner.h"
#include "core/diagram/canvas/paper.h"
#include "core/diagram/element_host.h"

#include <QAbstractScrollArea>
#include <QPointer>

#include <functional>

namespace vexo {

class CDiagramEntityContainer;
class Painter;
enum class Alignment;

/// The groups of keys that a canvas handles.
enum KeyGroup : uint32_t {
    kKeysArrows = 0x01,
    kKeysOrder = 0x04,
    kKeysDelete = 0x08,
    kKeysEscape = 0x10,
    kKeysInsert = 0x20,
    kKeysZoom = 0x40,
    kKeysControl = 0x80,
    kAllKeys = 0xFFFFFFFF,
};

enum class WheelMode { Scroll = 0, Zoom = 1 };

/// The canvas on which one container is shown, edited and operated. "Virtual" coordinates are those of the
/// paper, unzoomed; "screen" coordinates are those of the viewport.
/// While it runs, or when editing is off, no gesture, key or command changes the container.
class CDiagramEditor : public QAbstractScrollArea, public ElementHost
{
    Q_OBJECT

public:
    /// It starts on an empty container of its own.
    explicit CDiagramEditor(QWidget* parent = nullptr);
    ~CDiagramEditor() override;

    // The container

    /// Never null. `container` stays its owner's; null, or its destruction, brings back the canvas's own.
    CDiagramEntityContainer* GetDiagramEntityContainer() const { return m_container; }
    void SetDiagramEntityContainer(CDiagramEntityContainer* container);
    /// Names the window that elements report to; until then it is the parent widget.
    void Init(QWidget* owner);
    /// Tells the elements that they are now shown.
    void InitialUpdate();
    /// Ends any gesture and run, and resets zoom and scroll position. `New` also empties the container.
    void Clear();
    void New();

    bool IsModified() const;
    void SetModified(bool modified);
    /// The text form of the screen; it counts as saved afterwards.
    QStringList Save();
    bool FromString(const QString& paperLine);

    int GetObjectCount() const;
    int GetSelectCount() const;
    /// The topmost selected element, or null.
    CDiagramEntity* GetSelectedObject() const;
    /// The topmost element at a virtual point, or null.
    CDiagramEntity* GetObjectByPoint(QPoint point) const;
    bool IsEntityValid(const CDiagramEntity* element) const;
    /// Takes no undo step; see `Edit`.
    CDiagramEntity* AddObject(std::unique_ptr<CDiagramEntity> element);

    // The paper

    Paper GetPaper() const;
    /// The container's size; where that is 0, the viewport's.
    QSize GetVirtualSize() const;
    void SetVirtualSize(QSize size);
    Color GetBackgroundColor() const { return m_paper.background; }
    void SetBackgroundColor(Color color) { SetAndRepaint(m_paper.background, color); }
    void SetNonClientColor(Color color) { SetAndRepaint(m_nonClientColor, color); }
    bool IsGridVisible() const { return m_paper.gridVisible; }
    void ShowGrid(bool show) { SetAndRepaint(m_paper.gridVisible, show); }
    Color GetGridColor() const { return m_paper.gridColor; }
    void SetGridColor(Color color) { SetAndRepaint(m_paper.gridColor, color); }
    QSize GetGridSize() const { return m_paper.grid; }
    void SetGridSize(QSize size) { SetAndRepaint(m_paper.grid, size.expandedTo({1, 1})); }
    bool GetSnapToGrid() const { return m_paper.snapToGrid; }
    void SetSnapToGrid(bool snap) { m_paper.snapToGrid = snap; }
    bool IsMarginVisible() const { return m_paper.marginsVisible; }
    void ShowMargin(bool show) { SetAndRepaint(m_paper.marginsVisible, show); }
    Color GetMarginColor() const { return m_paper.marginColor; }
    void SetMarginColor(Color color) { SetAndRepaint(m_paper.marginColor, color); }
    QMargins GetMargins() const { return m_paper.margins; }
    void SetMargins(QMargins margins) { SetAndRepaint(m_paper.margins, margins); }
    Restraints GetRestraints() const { return m_paper.restraints; }
    void SetRestraints(Restraints restraints) { m_paper.restraints = restraints; }
    /// Whether the mouse may resize the paper, after a click within the zone along its right or bottom edge.
    bool GetResize() const { return m_paperResizable; }
    void SetResize(bool resizable) { m_paperResizable = resizable; }
    int GetResizeZone() const { return m_resizeZone; }
    void SetResizeZone(int zone) { m_resizeZone = zone; }
    QSize GetMarkerSize() const { return m_markerSize; }
    void SetMarkerSize(QSize size) { m_markerSize = size; }

    // Zoom and scrolling

    double GetZoom() const { return m_zoom; }
    void SetZoom(double zoom);
    /// The step of the zoom keys and the wheel.
    double GetZoomFactor() const { return m_zoomStep; }
    void SetZoomFactor(double step) { m_zoomStep = step; }
    double GetZoomMin() const { return m_zoomMin; }
    void SetZoomMin(double zoom) { m_zoomMin = std::max(zoom, 0.0); }
    double GetZoomMax() const { return m_zoomMax; }
    void SetZoomMax(double zoom) { m_zoomMax = std::max(zoom, 0.0); }
    WheelMode GetScrollWheelMode() const { return m_wheelMode; }
    void SetScrollWheelMode(WheelMode mode) { m_wheelMode = mode; }
    /// Zooms so that all elements fit `area`; false when they have no extent.
    bool ZoomToFit(QSize area);
    /// Also scrolls to the virtual point `start`.
    bool ZoomToFit(QPoint start, QSize area);
    void ZoomToFitScreen();
    /// Centres the element, or all of them, or zooms out when that does not fit.
    void ScrollIntoView(const CDiagramEntity* element = nullptr);
    QPoint GetScrollPosition() const;
    void SetScrollPosition(QPoint position);
    bool GetPanning() const { return m_panner.IsActive(); }

    QPoint ScreenToVirtual(QPoint point) const;
    Rect ScreenToVirtual(const Rect& rect) const;
    QPoint VirtualToScreen(QPoint point) const;
    Rect VirtualToScreen(const Rect& rect) const;
    /// The pointer in screen coordinates.
    QPoint GetMousePoint() const;

    // Painting

    /// Deselects, then paints `rect` in the background colour and all elements, without grid or margins.
    void Print(Painter& painter, const Rect& rect, double zoom);
    /// Paints the elements that reach into `exposed`, which is zoomed.
    virtual void DrawObjects(Painter& painter, double zoom, const QRegion& exposed) const;

    void FlashEntityRect(const CDiagramEntity& element) override;
    QWidget* GetSurface() const override { return viewport(); }
    QRect GetSurfaceRect(const CDiagramEntity& element) const override;
    QWidget* GetOwnerWindow() const override;

    // Modes

    bool GetRuning() const { return m_running; }
    /// A change ends any gesture and clears the selection. The elements are switched by their screen.
    virtual void SetRuning(bool running);
    bool IsCanEdit() const { return m_canEdit; }
    void SetCanEdit(bool canEdit);
    bool IsEditable() const { return m_canEdit && !m_running; }
    InteractMode GetInteractMode() const;
    uint32_t GetKeyboardInterface() const { return m_keyGroups; }
    void SetKeyboardInterface(uint32_t keyGroups) { m_keyGroups = keyGroups; }

    /// The next press places a copy of `pattern`; null goes back to selecting.
    void StartDrawingObject(std::unique_ptr<CDiagramEntity> pattern);
    void StopDrawing();
    const CDiagramEntity* GetDrawingObject() const { return m_pattern.get(); }
    bool IsDrawing() const { return m_pattern != nullptr; }
    /// Whether placing goes on after the first element. Setting it ends placing.
    bool GetMultidraw() const { return m_multidraw; }
    void SetMultidraw(bool multidraw);

    // Commands. Each real change is one undo step.

    /// Runs `change` as one command, if the screen can be edited.
    void Edit(const std::function<void(CDiagramEntityContainer&)>& change);

    bool CanEditSelection() const { return IsEditable() && GetSelectCount() > 0; }
    bool CanGroup() const { return IsEditable() && GetSelectCount() > 1; }
    bool CanPaste() const;
    bool CanUndo() const;

    void SelectAll();
    void UnselectAll();
    void DeleteAllSelected();
    void DeleteAll();
    void Cut();
    void Copy();
    void Paste();
    void Undo();
    void Group();
    void Ungroup();
    // These need exactly one selected element.
    void Duplicate();
    void Up();
    void Down();
    void Front();
    void Bottom();
    void ShowProperties();
    /// The menu of those commands, at a global position.
    void ShowPopup(QPoint position);
    // These need two or more; the topmost is the reference.
    void LeftAlignSelected();
    void RightAlignSelected();
    void TopAlignSelected();
    void BottomAlignSelected();
    void MakeSameSizeSelected();

    /// A gesture or a key has just moved or resized the selection, within its undo step.
    virtual void OnSelectionMoved(InteractMode mode);

signals:
    /// The selection, the content or the mode may have changed: time to update commands.
    void StateChanged();
    void ZoomChanged(double zoom);
    /// Placing has ended, and the canvas selects again.
    void DrawingEnded();
    void PropertiesRequested(vexo::CDiagramEntity* element);
    // These carry virtual points. No double click is reported while running.
    void DoubleClicked(QPoint point);
    void PointerMoved(QPoint point);
    void PointerReleased(QPoint point);

protected:
    /// The lines of the elements in the text form.
    virtual QStringList SaveObjects() const;
    /// The operator has pressed or released `element`, or drags across it with the button held.
    virtual void OnElementPressed(CDiagramEntity& element, QPoint point);
    virtual void OnElementDragged(CDiagramEntity& element, QPoint point);
    /// `element` is the one that was pressed, or null.
    virtual void OnElementReleased(CDiagramEntity* element, QPoint point);

    /// Brings any gesture to its end, as if the button had been released.
    void EndGesture();

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    class OperatingTool;

    struct Hit {
        CDiagramEntity* element = nullptr;
        HitCode code = HitCode::None;
    };

    template <class Value>
    void SetAndRepaint(Value& setting, const Value& value)
    {
        setting = value;
        viewport()->update();
    }

    void OnContainerDestroyed() override;
    void Refresh();
    void SetupScrollbars();
    void NotifyViewMoved();
    void Animate();
    void PaintPaperHandles(Painter& painter) const;

    MousePosition PositionAt(QPoint client) const;
    HitCode HitCodeOf(const CDiagramEntity& element, QPoint client) const;
    Hit Pick(QPoint client) const;
    Hit PickFromTop(QPoint client, bool withOuterHandles) const;
    HitCode PaperHitCode(QPoint client) const;
    std::unique_ptr<MouseTool> ToolForPress(const MousePosition& position, bool toggles);
    std::unique_ptr<MouseTool> ToolForPaper(const MousePosition& position);
    void PressRightButton(const MousePosition& position);
    void ReleaseLeftButton();
    void ScrollTowards(QPoint client);
    void UpdateCursor();
    Qt::CursorShape CursorAt(QPoint client) const;

    void EditSingle(void (CDiagramEntityContainer::*change)(const CDiagramEntity*));
    void AlignSelected(Alignment alignment);
    void StepSelection(QPoint direction, bool resizes);
    bool HandleKey(const QKeyEvent& event);
    void ZoomIn() { SetZoom(m_zoom + m_zoomStep); }
    void ZoomOut() { SetZoom(m_zoom - m_zoomStep); }

    std::unique_ptr<CDiagramEntityContainer> m_ownContainer;
    CDiagramEntityContainer* m_container = nullptr;
    QPointer<QWidget> m_owner;

    Paper m_paper;
    Color m_nonClientColor = classic::kButtonShadow;
    QSize m_markerSize{8, 8};
    bool m_paperResizable = false;
    bool m_paperSelected = false;
    int m_resizeZone = 10;

    double m_zoom = 1;
    double m_zoomStep = 0.01;
    double m_zoomMin = 0;
    double m_zoomMax = 10;
    WheelMode m_wheelMode = WheelMode::Scroll;
    uint32_t m_keyGroups = kAllKeys;

    bool m_running = false;
    bool m_canEdit = true;
    bool m_multidraw = false;
    std::unique_ptr<CDiagramEntity> m_pattern;
    std::unique_ptr<MouseTool> m_tool;
    bool m_buttonHeld = false;
    MousePosition m_pointer;
    Panner m_panner{*this};

    QTimer m_animation;
    int m_flashesSincePaint = 0;
};

}  // namespace vexo
