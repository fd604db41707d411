#pragma once

#include <QStatusBar>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vexo {

/// The settings of one pane of a status bar.
struct StatusPane {
    QString id;
    int width = 0;  ///< the least width; 0 to follow the content
    QString text;
    bool stretch = false;
    bool disabled = false;  ///< disables the controls in the pane too
    bool borderless = false;
};

/// A status bar with named panes that come and go, and that may hold controls. Messages show left of them.
class CExtStatusControlBar : public QStatusBar
{
    Q_OBJECT

public:
    explicit CExtStatusControlBar(QWidget* parent = nullptr);
    ~CExtStatusControlBar() override;

    /// Refuses an id that is in use, and a place outside 0 to the number of panes.
    bool AddPane(const QString& id, int index);
    /// The last pane stays.
    bool RemovePane(const QString& id);
    /// Without `autoDestroy` the control is handed back, hidden and without a parent, when its pane goes.
    bool AddPaneControl(QWidget* control, const QString& paneId, bool autoDestroy = true);

    int GetPanesCount() const { return static_cast<int>(m_panes.size()); }
    /// -1 when there is no such pane.
    int CommandToIndex(const QString& id) const;
    std::optional<StatusPane> PaneInfoGet(int index) const;
    bool PaneInfoSet(int index, const StatusPane& info);
    void SetPaneWidth(int index, int width);
    void SetPaneText(int index, const QString& text);
    /// False disables the pane and its controls, true enables them again.
    void DisableControl(int index, bool enable);

private:
    class Pane;

    void ChangePane(int index, const std::function<void(StatusPane&)>& change);

    std::vector<std::unique_ptr<Pane>> m_panes;
};

}  // namespace vexo
