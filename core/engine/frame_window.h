#pragma once

#include "core/engine/run_engine.h"

#include <QMainWindow>

namespace vexo {

class CViewerObj;

/// The base of the designer's and the station's main window. It owns the engine, and through it the project.
class CVexoMDIFrameWnd : public QMainWindow
{
    Q_OBJECT

public:
    CVexoMDIFrameWnd(CVexoWinApp& app, RunEngine::Options options);

    CVexoWinApp& App() const { return m_engine.App(); }
    RunEngine& Engine() { return m_engine; }
    /// Null when none is open.
    CProjectObj* GetProject() const { return m_engine.GetProject(); }
    bool IsRuning() const { return m_engine.IsRuning(); }

    /// Gives the screen the size, and the new name if it still has the old one. Null when there is none.
    virtual CViewerObj* SetViewName(int id, const QString& oldName, const QString& newName, QSize size);
    /// Closes the window as `close` does, but without `CanClose`: for the action that ends the program.
    void ExitSystem();
    /// As the system or a user ends the program from outside (`EndSignals`), when nobody can be asked:
    /// keeps what `KeepWorkUnasked` keeps, closes as `ExitSystem` does, and leaves every event loop, a
    /// dialog's too. Should the work not be kept, the window stays, and the next request tries again.
    void EndFromOutside();

protected:
    /// Runs once, shortly after the event loop has begun. The base opens the history.
    virtual void Init();
    /// Asks the user whatever must be asked before the window closes; false keeps it open.
    virtual bool CanClose() { return true; }
    /// Stores what would be lost, without asking; false when that fails. The base has nothing to keep.
    virtual bool KeepWorkUnasked() { return true; }

    /// Stops the run and tells the data server.
    void closeEvent(QCloseEvent* event) override;

private:
    RunEngine m_engine;
    bool m_isExiting = false;
    bool m_isEndingFromOutside = false;
};

}  // namespace vexo
