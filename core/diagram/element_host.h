#pragma once

class QRect;
class QWidget;

namespace vexo {

class CDiagramEntity;

/// What elements and their container may ask of the view that shows them. They work without one.
class ElementHost
{
public:
    /// Has the element painted again soon, where it is and where it was.
    virtual void FlashEntityRect(const CDiagramEntity& element) = 0;

    /// The widget that the elements are painted on: the parent for a window that an element owns.
    virtual QWidget* GetSurface() const = 0;
    /// Where the element is on the surface, at the present zoom and scroll position.
    virtual QRect GetSurfaceRect(const CDiagramEntity& element) const = 0;
    /// The window that embeds the view, or null.
    virtual QWidget* GetOwnerWindow() const = 0;

    /// The container is going away; the host must forget it.
    virtual void OnContainerDestroyed() = 0;

protected:
    virtual ~ElementHost() = default;
};

}  // namespace vexo
