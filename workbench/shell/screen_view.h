#pragma once

#include "core/engine/entity_view.h"

namespace vexo {

class CDiagramEntity;
class CDrawButtonDbSearch;

/// A screen as it is operated: it carries out the actions of the elements that the operator clicks.
class ScreenView : public CMonitorEntityView
{
    Q_OBJECT

public:
    explicit ScreenView(RunEngine& engine, QWidget* parent = nullptr);

    /// Whether the element that was clicked last, with any button, is in alarm.
    bool CanRemoveSoundAlarm() const;
    void RemoveSoundAlarm();

signals:
    // An element asks for these. Connect them queued: the click is still being handled.
    void ViewerRequested(const QString& name);
    void ExitRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool ProcessAction(const std::shared_ptr<CAction>& action) override;
    /// Lets the operator read and change the parameter that a function-block element stands for.
    virtual void ShowBlockParams(CDiagramEntity& element);

private:
    bool AskForValue(CAction& action);
    static void SayLastExportNotOpened(const CDrawButtonDbSearch& button);

    RunEngine& m_engine;
    std::weak_ptr<CDiagramEntity> m_clicked;
};

}  // namespace vexo
