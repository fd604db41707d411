#pragma once

#include "core/diagram/canvas/editor.h"
#include "core/diagram/entity_records.h"

#include <vector>

namespace vexo {

class CAction;
class CFlowchartEntityContainer;

/// The canvas of every screen. It adds links, and in a run turns the operator's gestures into actions.
class CFlowchartEditor : public CDiagramEditor
{
    Q_OBJECT

public:
    explicit CFlowchartEditor(QWidget* parent = nullptr);
    ~CFlowchartEditor() override;

    // Links between the two selected elements. They need a `CFlowchartEntityContainer`.

    bool CanLink() const;
    bool IsLinked() const;
    void OnLink();
    void OnUnlink();
    void OnLinkDirection();

    /// Hands over the queued actions, oldest first.
    std::vector<std::unique_ptr<CAction>> GetActions();
    /// Stopping drops the actions that nobody has taken.
    void SetRuning(bool running) override;

    void DrawObjects(Painter& painter, double zoom, const QRegion& exposed) const override;
    void OnSelectionMoved(InteractMode mode) override;

signals:
    /// Connect directly, and call `GetActions`. The handler may open a dialog or another screen: the signal
    /// does not come again before it has returned, so a release never overtakes its press.
    void ActionsQueued();

protected:
    QStringList SaveObjects() const override;
    void OnElementPressed(CDiagramEntity& element, QPoint point) override;
    void OnElementDragged(CDiagramEntity& element, QPoint point) override;
    void OnElementReleased(CDiagramEntity* element, QPoint point) override;
    void hideEvent(QHideEvent* event) override;

private:
    CFlowchartEntityContainer* LinkedContainer() const;
    void ProcessAction(ActionSlot slot, CDiagramEntity& element, QPoint point);
    void DeliverActions();
    void ClearEntityActionStatus();

    std::vector<std::unique_ptr<CAction>> m_actions;
    bool m_announcementDue = false;
    bool m_delivering = false;
};

}  // namespace vexo
