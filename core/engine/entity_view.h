#pragma once

#include "core/engine/monitor_doc.h"

#include <QWidget>

namespace vexo {

class CFlowchartEditor;
class ElementRefresher;

/// The base of every screen window: the canvas on the document's screen. It follows the engine into and out
/// of a run by itself, and in a run refreshes the elements twice a second.
class CMonitorEntityView : public QWidget
{
    Q_OBJECT

public:
    explicit CMonitorEntityView(RunEngine& engine, QWidget* parent = nullptr);
    ~CMonitorEntityView() override;

    CMonitorDoc& GetDocument() { return m_document; }
    CFlowchartEditor& GetCanvas() const { return *m_canvas; }

    /// One refresh. In a run only the elements that have changed are painted again.
    void Scan();

    /// The kind of element that is being placed; 0 for none.
    int GetGrapgElementID() const { return m_graphId; }
    virtual void SetGrapgElementID(int graphId) { m_graphId = graphId; }
    /// Ends placing.
    void doPointer();
    /// Replaces the selected elements by one composite, and a selected composite by its parts.
    void doCombine();
    void doDiscombine();

    /// Draws the screen on white paper, enlarged by a whole factor to about its size on the display.
    void Print(QPaintDevice& printer);

protected:
    /// The screen was bound, anew or again, and the canvas shows it.
    virtual void InitialUpdate() {}
    /// Handles what the operator did to an element. True when the action was handed to the engine, which then
    /// lets its element take values again; otherwise the view does. It may open a dialog or another screen.
    virtual bool ProcessAction(const std::shared_ptr<CAction>& action);

private:
    void ShowScreen();
    void FollowRunState();
    void OnProcessAction();

    CMonitorDoc m_document;
    CFlowchartEditor* m_canvas;
    std::unique_ptr<ElementRefresher> m_refresher;  ///< in a run
    QTimer m_refresh;
    int m_graphId = 0;
};

}  // namespace vexo
