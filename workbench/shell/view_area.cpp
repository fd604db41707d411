#include "workbench/shell/view_area.h"

#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>

namespace vexo {
namespace {

constexpr int kBackdropIndex = 0;

/// A tab would take an ampersand for a mnemonic.
QString TabText(QString title)
{
    return title.replace('&', "&&");
}

}  // namespace

ViewArea::ViewArea(QWidget* parent)
    : QStackedWidget(parent)
    , m_tabs(new QTabWidget)
{
    setObjectName("views");
    m_tabs->setObjectName("view tabs");
    m_tabs->setDocumentMode(true);
    m_tabs->setTabsClosable(true);
    m_tabs->setMovable(true);

    auto* backdrop = new QWidget;
    backdrop->setBackgroundRole(QPalette::Mid);
    backdrop->setAutoFillBackground(true);
    addWidget(backdrop);
    addWidget(m_tabs);

    connect(m_tabs, &QTabWidget::tabCloseRequested, this,
            [this](int index) { Close(m_tabs->widget(index)); });
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        setCurrentWidget(index < 0 ? widget(kBackdropIndex) : m_tabs);
        emit ActiveChanged();
    });
    new QShortcut(Qt::Key_F6, this, [this] { ActivateNeighbour(1); });
    new QShortcut(Qt::SHIFT | Qt::Key_F6, this, [this] { ActivateNeighbour(-1); });
}

ViewArea::~ViewArea()
{
    m_tabs->disconnect(this);
}

void ViewArea::SetBackdrop(QWidget* backdrop)
{
    delete widget(kBackdropIndex);
    insertWidget(kBackdropIndex, backdrop);
    setCurrentWidget(GetActive() ? m_tabs : backdrop);
}

void ViewArea::SetTabsVisible(bool visible)
{
    m_tabs->tabBar()->setVisible(visible);
}

void ViewArea::Add(QWidget* view, const QIcon& icon)
{
    connect(view, &QWidget::windowTitleChanged, this, [this, view](const QString& title) {
        m_tabs->setTabText(m_tabs->indexOf(view), TabText(title));
    });
    m_tabs->addTab(view, icon, TabText(view->windowTitle()));
    Activate(view);
}

void ViewArea::Activate(QWidget* view)
{
    m_tabs->setCurrentWidget(view);
    view->setFocus();
}

void ViewArea::Close(QWidget* view)
{
    const int index = m_tabs->indexOf(view);
    if (index < 0)
        return;
    m_tabs->removeTab(index);
    emit Closing(view);
    view->deleteLater();
}

void ViewArea::CloseAll()
{
    for (QWidget* view : GetViews())
        Close(view);
}

QWidget* ViewArea::GetActive() const
{
    return m_tabs->currentWidget();
}

QList<QWidget*> ViewArea::GetViews() const
{
    QList<QWidget*> views;
    for (int index = 0; index < m_tabs->count(); ++index)
        views << m_tabs->widget(index);
    return views;
}

void ViewArea::ActivateNeighbour(int step)
{
    if (const int count = m_tabs->count())
        Activate(m_tabs->widget((m_tabs->currentIndex() + step + count) % count));
}

}  // namespace vexo
