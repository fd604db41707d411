#include "core/controls/tabbed_bar.h"

#include <QTabWidget>

namespace vexo {

CBHTabedReBar::CBHTabedReBar(QWidget* parent)
    : QToolBar(parent)
    , m_tabs(new QTabWidget)
{
    setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    m_tabs->setObjectName("bar tabs");
    addWidget(m_tabs);
}

void CBHTabedReBar::AddBar(QWidget* bar, const QString& title)
{
    m_tabs->addTab(bar, title);
}

}  // namespace vexo
