#include "core/controls/paged_tabs.h"

#include <QScopedValueRollback>

namespace vexo {
namespace {

QWidget* FirstFocusable(const QWidget& page)
{
    for (QWidget* child : page.findChildren<QWidget*>()) {
        if (child->focusPolicy() & Qt::TabFocus)
            return child;
    }
    return nullptr;
}

}  // namespace

PagedTabs::PagedTabs(QWidget* parent)
    : QTabWidget(parent)
{
    connect(this, &QTabWidget::currentChanged, this, &PagedTabs::OnCurrentChanged);
}

PagedTabs::~PagedTabs()
{
    RemoveAll();
}

int PagedTabs::AddPage(const QString& title, int id, QWidget* page)
{
    // A page that is added twice would move to the new tab and leave the records out of step.
    if (!page || indexOf(page) >= 0)
        return -1;
    const QScopedValueRollback byCall(m_byCall, true);
    m_pages.push_back({id});
    const int index = addTab(page, title);
    if (OnInitPage(index, id))
        m_pages[index].firstFocus = FirstFocusable(*page);
    return index;
}

int PagedTabs::AddPage(const QString& title, int id, std::unique_ptr<QWidget> page)
{
    const int index = AddPage(title, id, page.release());
    if (index >= 0)
        m_pages[index].owned = true;
    return index;
}

bool PagedTabs::RemovePage(int index)
{
    if (!HasTab(index))
        return false;
    const QScopedValueRollback byCall(m_byCall, true);
    OnDestroyPage(index, GetPageID(index));
    QWidget* page = widget(index);
    const bool owned = m_pages[index].owned;
    removeTab(index);
    if (owned)
        delete page;
    else
        page->setParent(nullptr);
    return true;
}

void PagedTabs::RemoveAll()
{
    for (int index = count() - 1; index >= 0; --index)
        RemovePage(index);
}

bool PagedTabs::ActivatePage(int index)
{
    if (!HasTab(index))
        return false;
    const QScopedValueRollback byCall(m_byCall, true);
    setCurrentIndex(index);
    return true;
}

bool PagedTabs::SetPageTitle(int index, const QString& title)
{
    setTabText(index, title);
    return HasTab(index);
}

int PagedTabs::GetPageIndex(int id) const
{
    const auto found = std::ranges::find(m_pages, id, &Page::id);
    return found == m_pages.end() ? -1 : static_cast<int>(found - m_pages.begin());
}

int PagedTabs::GetPageID(int index) const
{
    return HasTab(index) ? m_pages[index].id : -1;
}

int PagedTabs::SetPageID(int index, int id)
{
    return HasTab(index) ? std::exchange(m_pages[index].id, id) : -1;
}

void PagedTabs::tabRemoved(int index)
{
    if (HasTab(index))
        m_pages.erase(m_pages.begin() + index);
}

void PagedTabs::OnCurrentChanged(int index)
{
    const int previous = indexOf(std::exchange(m_shownPage, widget(index)));
    // In the middle of a removal the records do not match the tabs yet.
    if (!HasTab(index) || std::ssize(m_pages) != count())
        return;
    if (!m_byCall && previous >= 0)
        OnDeactivatePage(previous, GetPageID(previous));
    QWidget* remembered = m_shownPage->focusWidget();
    if (QWidget* focus = remembered ? remembered : m_pages[index].firstFocus.data())
        focus->setFocus();
    if (!m_byCall)
        OnActivatePage(index, GetPageID(index));
}

}  // namespace vexo
