#pragma once

#include <QToolBar>

class QTabWidget;

namespace vexo {

/// A bar that docks at the top or bottom of a window and shows one of several other bars, chosen by tabs.
class CBHTabedReBar : public QToolBar
{
    Q_OBJECT

public:
    explicit CBHTabedReBar(QWidget* parent = nullptr);

    /// The bar becomes a child of this one, which grows to hold it.
    void AddBar(QWidget* bar, const QString& title);
    QTabWidget& GetTabCtrl() const { return *m_tabs; }

private:
    QTabWidget* m_tabs;
};

}  // namespace vexo
