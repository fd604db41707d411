#pragma once

#include <QDialog>
#include <QPointer>
#include <QTabWidget>

#include <memory>
#include <vector>

namespace vexo {

/// Tabs whose pages have an identifier, keep their focus across switches, and report what happens to them.
/// Indexes outside the tabs give false, -1 or null. A subclass that overrides `OnDestroyPage` calls
/// `RemoveAll` in its destructor.
class PagedTabs : public QTabWidget
{
    Q_OBJECT

public:
    explicit PagedTabs(QWidget* parent = nullptr);
    ~PagedTabs() override;

    /// The caller keeps this page, and gets it back without a parent when its tab goes.
    int AddPage(const QString& title, int id, QWidget* page);
    int AddPage(const QString& title, int id, std::unique_ptr<QWidget> page);
    bool RemovePage(int index);
    void RemoveAll();
    /// Unlike a choice by the user, this calls neither `OnActivatePage` nor `OnDeactivatePage`.
    bool ActivatePage(int index);

    int GetPageCount() const { return count(); }
    int GetActivePage() const { return currentIndex(); }
    QWidget* GetPage(int index) const { return widget(index); }
    QString GetPageTitle(int index) const { return tabText(index); }
    bool SetPageTitle(int index, const QString& title);
    int GetPageIndex(int id) const;
    int GetPageID(int index) const;
    /// Returns the previous identifier.
    int SetPageID(int index, int id);

protected:
    /// True gives the page's first control the focus when the page is first shown.
    virtual bool OnInitPage(int /*index*/, int /*id*/) { return true; }
    virtual void OnActivatePage(int /*index*/, int /*id*/) {}
    virtual void OnDeactivatePage(int /*index*/, int /*id*/) {}
    virtual void OnDestroyPage(int /*index*/, int /*id*/) {}

    void tabRemoved(int index) override;

private:
    struct Page {
        int id = -1;
        bool owned = false;
        QPointer<QWidget> firstFocus;
    };

    bool HasTab(int index) const { return index >= 0 && index < std::ssize(m_pages); }
    void OnCurrentChanged(int index);

    std::vector<Page> m_pages;
    QPointer<QWidget> m_shownPage;
    bool m_byCall = false;
};

/// Paged tabs that announce the user's choice.
class CTabCtrlQv : public PagedTabs
{
    Q_OBJECT

public:
    using PagedTabs::PagedTabs;

signals:
    void PageActivated(int index);

protected:
    void OnActivatePage(int index, int) override { emit PageActivated(index); }
};

/// Paged tabs for `CTabPageSSL` dialogs, with the operations under names of their own.
class CTabCtrlSSL : public PagedTabs
{
public:
    using PagedTabs::PagedTabs;

    template <class Page>
    int AddSSLPage(const QString& title, int id, Page page)
    {
        return AddPage(title, id, std::move(page));
    }

    bool RemoveSSLPage(int index) { return RemovePage(index); }
    bool ActivateSSLPage(int index) { return ActivatePage(index); }
    int GetSSLPageCount() const { return GetPageCount(); }
    int GetSSLActivePage() const { return GetActivePage(); }
    QWidget* GetSSLPage(int index) const { return GetPage(index); }
    QString GetSSLPageTitle(int index) const { return GetPageTitle(index); }
    bool SetSSLPageTitle(int index, const QString& title) { return SetPageTitle(index, title); }
    int GetSSLPageIndex(int id) const { return GetPageIndex(id); }
    int GetSSLPageID(int index) const { return GetPageID(index); }
    int SetSSLPageID(int index, int id) { return SetPageID(index, id); }
};

/// A dialog that serves as a page: neither Enter nor Escape closes it.
class CTabPageSSL : public QDialog
{
public:
    explicit CTabPageSSL(QWidget* parent = nullptr)
        : QDialog(parent)
    {
        setWindowFlags(Qt::Widget);
    }

    void done(int) override {}
};

}  // namespace vexo
