#pragma once

#include "core/platform/geometry.h"

#include <QWidget>

#include <memory>

namespace vexo {

class CDiagramEntity;
class CDiagramPropertyDlg;
class Painter;

/// The base of every property page. Its controls change a preview copy at most; the edited object changes
/// only in `OnOKSub`.
class CDiagramPage : public QWidget
{
    Q_OBJECT

public:
    explicit CDiagramPage(QWidget* parent = nullptr);
    ~CDiagramPage() override;

    /// An override calls this, then fills its controls. The element must outlive the page.
    virtual void SetEntity(CDiagramEntity* entity);
    CDiagramEntity* GetEntity() const { return m_entity; }
    bool IsRunning() const { return m_running; }
    void SetRunning(bool running) { m_running = running; }
    /// The sheet that holds the page, or null.
    CDiagramPropertyDlg* GetSheet() const;

    /// Asked of every page before any writes. One that refuses says why and gives the field the focus.
    virtual bool Validate() { return true; }
    /// Writes the page into the edited object when `apply` is set.
    virtual void OnOKSub(bool apply);

    /// The scaled copy in the preview; null without a preview control or an element.
    CDiagramEntity* GetPreview() const { return m_preview.get(); }
    /// Call after changing that copy.
    void UpdatePreview();

protected:
    /// The control that shows the preview, for the page to put into its layout.
    QWidget* CreatePreviewControl(QSize size = {150, 150});
    /// Makes the preview anew from the element: centred, and zoomed out when it does not fit.
    virtual void RePositionEntity();
    /// Paints on the ground of the preview control.
    virtual void Draw(Painter& painter, const Rect& area);
    /// Called for every timer that the page starts on itself.
    virtual void DoTimer() {}

    void timerEvent(QTimerEvent* event) override;

private:
    class PreviewControl;

    CDiagramEntity* m_entity = nullptr;
    bool m_running = false;
    std::unique_ptr<CDiagramEntity> m_preview;
    double m_previewZoom = 1;
    QWidget* m_previewControl = nullptr;
};

}  // namespace vexo
