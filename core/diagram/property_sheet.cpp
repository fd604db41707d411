#include "core/diagram/property_sheet.h"

#include "core/diagram/property_page.h"
#include "core/platform/prompts.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vexo {

CDiagramPropertyDlg::CDiagramPropertyDlg(QWidget* parent)
    : QDialog(parent)
    , m_tabs(new QTabWidget(this))
    , m_buttons(new QDialogButtonBox(this))
{
    setObjectName("property sheet");
    setWindowTitle("BASE_ResizePropertySheet");
    m_tabs->setObjectName("pages");
    m_buttons->setObjectName("buttons");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(m_buttons);

    m_buttons->addButton(QDialogButtonBox::Ok)->setObjectName("ok");
    m_buttons->addButton(QDialogButtonBox::Cancel)->setObjectName("cancel");
    m_buttons->addButton(QDialogButtonBox::Help)->setObjectName("help");
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_buttons, &QDialogButtonBox::helpRequested, this, &CDiagramPropertyDlg::DoHelp);
}

void CDiagramPropertyDlg::AddPage(CDiagramPage* page, const QString& caption)
{
    m_tabs->addTab(page, caption);
    // Joining the window anew puts the buttons behind the page's fields in the tab order.
    m_buttons->setParent(nullptr);
    layout()->addWidget(m_buttons);

    page->SetRunning(m_running);
    if (m_entity)
        page->SetEntity(m_entity);
}

QList<CDiagramPage*> CDiagramPropertyDlg::GetPages() const
{
    QList<CDiagramPage*> pages;
    for (int i = 0; i < m_tabs->count(); ++i)
        pages.append(static_cast<CDiagramPage*>(m_tabs->widget(i)));
    return pages;
}

void CDiagramPropertyDlg::SetActivePage(CDiagramPage* page)
{
    m_tabs->setCurrentWidget(page);
}

void CDiagramPropertyDlg::SetApplyEnable(bool enabled)
{
    delete m_buttons->button(QDialogButtonBox::Apply);
    if (!enabled)
        return;
    QPushButton* apply = m_buttons->addButton(QDialogButtonBox::Apply);
    apply->setObjectName("apply");
    connect(apply, &QPushButton::clicked, this, [this] {
        if (Commit())
            DoApply();
    });
}

void CDiagramPropertyDlg::Redraw()
{
    if (m_redrawWindow)
        m_redrawWindow->update();
}

void CDiagramPropertyDlg::Initialize()
{
    if (std::exchange(m_initialized, true))
        return;
    SetValues();
    DoInit();
}

bool CDiagramPropertyDlg::DoModal()
{
    Initialize();
    return RunDialog(*this);
}

void CDiagramPropertyDlg::Create()
{
    show();
}

void CDiagramPropertyDlg::setVisible(bool visible)
{
    if (visible)
        Initialize();
    QDialog::setVisible(visible);
}

// A window manager draws no handle to resize a window that keeps its size, nor a button to maximize it.
void CDiagramPropertyDlg::showEvent(QShowEvent* event)
{
    if (m_keepsItsSize)
        setFixedSize(size());
    QDialog::showEvent(event);
}

bool CDiagramPropertyDlg::ValidatePages()
{
    for (CDiagramPage* page : GetPages()) {
        if (page->Validate())
            continue;
        const QPointer<QWidget> field = page->focusWidget();
        SetActivePage(page);
        if (field)
            field->setFocus();
        return false;
    }
    return true;
}

void CDiagramPropertyDlg::ApplyPages()
{
    for (CDiagramPage* page : GetPages())
        page->OnOKSub(true);
}

bool CDiagramPropertyDlg::Commit()
{
    if (!ValidatePages())
        return false;
    ApplyPages();
    Redraw();
    return true;
}

void CDiagramPropertyDlg::accept()
{
    if (!Commit())
        return;
    DoOK();
    QDialog::accept();
}

void CDiagramPropertyDlg::reject()
{
    DoCancel();
    QDialog::reject();
}

}  // namespace vexo
