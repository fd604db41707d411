#pragma once

#include <QStackedWidget>

class QTabWidget;

namespace vexo {

/// The middle of a main window: the open views on tabs, each of which fills it, and a backdrop when there is
/// none.
class ViewArea : public QStackedWidget
{
    Q_OBJECT

public:
    explicit ViewArea(QWidget* parent = nullptr);
    ~ViewArea() override;

    /// Takes ownership.
    void SetBackdrop(QWidget* backdrop);
    void SetTabsVisible(bool visible);

    /// Takes ownership and activates the view. Its tab follows its window title.
    void Add(QWidget* view, const QIcon& icon);
    void Activate(QWidget* view);
    /// The view leaves at once and is deleted later, as it may be in the middle of a click. Null is ignored.
    void Close(QWidget* view);
    void CloseAll();

    /// Null when none is open.
    QWidget* GetActive() const;
    QList<QWidget*> GetViews() const;

signals:
    void ActiveChanged();
    /// The view must let go of what it shows.
    void Closing(QWidget* view);

private:
    void ActivateNeighbour(int step);

    QTabWidget* m_tabs;
};

}  // namespace vexo
