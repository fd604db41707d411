#pragma once

#include <QDialog>
#include <QPointer>

class QDialogButtonBox;
class QTabWidget;

namespace vexo {

class CDiagramEntity;
class CDiagramPage;

/// The base of every property sheet: pages on tabs, with OK, Cancel, Help and, by choice, Apply.
/// OK validates every page before any of them writes; Cancel writes nothing.
class CDiagramPropertyDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CDiagramPropertyDlg(QWidget* parent = nullptr);

    // Set these two before adding pages, which get them from the sheet.
    CDiagramEntity* GetEntity() const { return m_entity; }
    void SetEntity(CDiagramEntity* entity) { m_entity = entity; }
    bool IsRunning() const { return m_running; }
    void SetRunning(bool running) { m_running = running; }

    /// For a subclass to add its pages.
    virtual void BuildPage() {}
    /// The sheet owns the page.
    void AddPage(CDiagramPage* page, const QString& caption);
    QList<CDiagramPage*> GetPages() const;
    void SetActivePage(CDiagramPage* page);

    void SetApplyEnable(bool enabled);
    /// The window that is painted again whenever the pages have written.
    QWidget* GetRedrawWnd() const { return m_redrawWindow; }
    void SetRedrawWnd(QWidget* window) { m_redrawWindow = window; }
    void Redraw();

    /// True when the user chose OK.
    bool DoModal();
    /// Shows the sheet without blocking. Whoever made it deletes it.
    void Create();

    void accept() override;
    void reject() override;
    void setVisible(bool visible) override;

protected:
    /// For a sheet with lists that use more room. The others keep the size that they open with.
    void AllowResizing() { m_keepsItsSize = false; }
    void showEvent(QShowEvent* event) override;

    /// Both run once, in this order, before the sheet is first shown.
    virtual void SetValues() {}
    virtual void DoInit() {}

    /// False, with the refusing page in front, when a page does not take its values.
    virtual bool ValidatePages();
    /// Lets every page write, in the order of the tabs.
    virtual void ApplyPages();

    // These follow their buttons; OK and Apply only after the pages have written.
    virtual void DoOK() {}
    virtual void DoApply() {}
    virtual void DoCancel() {}
    virtual void DoHelp() {}

private:
    void Initialize();
    bool Commit();

    QTabWidget* m_tabs;
    QDialogButtonBox* m_buttons;
    CDiagramEntity* m_entity = nullptr;
    QPointer<QWidget> m_redrawWindow;
    bool m_running = false;
    bool m_initialized = false;
    bool m_keepsItsSize = true;
};

}  // namespace vexo
