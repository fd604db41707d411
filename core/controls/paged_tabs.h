#pragma once

#include <QDialog>
#include <QPointer>
#include <QTabWidget>

#include <memory>
#include <vector>

namespace vexo {

/// Tabs whose pages have an identifier, keep their focus across switches, and report what happens to them.
/// Indexes outside the tabs give false, -1 or null.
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

using CTabCtrlSSL = PagedTabs;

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
