#pragma once

#include "core/diagram/hit_code.h"

#include <memory>

class QPainter;

namespace vexo {

class CDiagramEditor;
class CDiagramEntity;

enum class InteractMode {
    None = 0,
    RubberBand = 1,
    Moving = 2,
    Resizing = 3,
    Drawing = 4,
    PaperResizing = 5,
    Operating = 6,  ///< the button is held on a screen that cannot be edited
};

/// Where the pointer is.
struct MousePosition {
    QPoint client;  ///< in the viewport
    QPoint paper;   ///< in unzoomed coordinates
};

/// Carries out one gesture with the left button, from the press on. What it changed becomes one undo step
/// when it is destroyed.
class MouseTool
{
public:
    virtual ~MouseTool() = default;

    virtual InteractMode Mode() const = 0;
    virtual void Move(const MousePosition& position) = 0;
    /// A tool that spans several clicks gets them here, and goes on after each release.
    virtual bool SpansClicks() const { return false; }
    virtual void Press(const MousePosition&) {}
    virtual void Release(const MousePosition&) {}
    /// The gesture is over, however it ended.
    virtual void Finish() {}
    /// Paints over the elements, in viewport coordinates.
    virtual void Paint(QPainter&) const {}
};

std::unique_ptr<MouseTool> MakeRubberBandTool(CDiagramEditor& editor, const MousePosition& start);
/// Drags the selection by `anchor`, which is what snaps to the grid.
std::unique_ptr<MouseTool> MakeMoveTool(CDiagramEditor& editor, const MousePosition& start,
                                        CDiagramEntity& anchor);
std::unique_ptr<MouseTool> MakeResizeTool(CDiagramEditor& editor, const MousePosition& start,
                                          CDiagramEntity& element, HitCode handle);
std::unique_ptr<MouseTool> MakePaperResizeTool(CDiagramEditor& editor, HitCode handle);
/// Adds a copy of `pattern` at `start`, and lets the user drag out its size or click its points.
std::unique_ptr<MouseTool> MakePlacingTool(CDiagramEditor& editor, const MousePosition& start,
                                           const CDiagramEntity& pattern);

}  // namespace vexo
