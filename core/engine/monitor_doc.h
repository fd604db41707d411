#pragma once

#include "core/engine/run_engine.h"

#include <QPointer>

namespace vexo {

class CFlowchartEntityContainer;
class CViewerObj;

/// Binds a view to one screen or trend page of the engine's project. It owns nothing and has nothing to save.
class CMonitorDoc : public QObject
{
    Q_OBJECT

public:
    explicit CMonitorDoc(RunEngine& engine);

    /// Null once the engine is gone; the views of a frame outlive it by a moment.
    RunEngine* GetEngine() const { return m_engine; }
    bool IsRuning() const { return m_engine && m_engine->IsRuning(); }

    /// Bind null before the screen is deleted. Closing the project does so by itself.
    void SetProjectElement(CViewerObj* screen);
    CViewerObj* GetProjectElement() const { return m_engine ? m_screen : nullptr; }
    /// The screen's elements, or null.
    CFlowchartEntityContainer* GetData() const;
    QString GetTitle() const;
    bool IsModified() const;

signals:
    /// The view must build itself anew, even if the screen is the same.
    void Bound();

private:
    QPointer<RunEngine> m_engine;
    CViewerObj* m_screen = nullptr;
};

}  // namespace vexo
