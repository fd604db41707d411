#include "workbench/device_settings/device_params_dialog.h"

#include "workbench/device_settings/comm_page.h"

#include <QBoxLayout>
#include <QTreeWidget>

namespace vexo {

CDeviceParamsDialog::CDeviceParamsDialog(const CProjectObj& project, const QStringList& protocolNames,
                                         QWidget* parent)
    : FormDialog("device parameters", tr("Device parameters"), parent)
    , m_tree(MakeWidget<QTreeWidget>("devices", {}, this))
    , m_page(new CPropertyDevice_Comm(protocolNames, CPropertyDevice_Comm::Program::Station, this))
{
    AllowResizing();
    for (const auto& device : project.GetDeviceObjs()) {
        m_copies.AddDevice()->Copy(*device);
        m_paramsBefore.push_back(device->GetParams());
    }

    auto* layout = new QHBoxLayout;
    layout->addWidget(m_tree);
    layout->addWidget(m_page, 1);
    Body().addLayout(layout);
    m_page->layout()->setContentsMargins({});

    FillDeviceTree();
    // Queued, because storing the page may ask a question, which must not happen in the middle of a click.
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &CDeviceParamsDialog::OnDeviceChosen,
            Qt::QueuedConnection);
}

void CDeviceParamsDialog::FillDeviceTree()
{
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(false);
    for (const auto& device : GetDevices())
        new QTreeWidgetItem(m_tree, {device->GetDeviceName()});
    if (GetDevices().empty())
        m_page->setEnabled(false);
    else
        ShowDevice(0);
}

void CDeviceParamsDialog::ShowDevice(int index)
{
    if (std::exchange(m_shown, index) != index)
        m_page->SetDevice(GetDevices()[static_cast<size_t>(index)].get());
    m_tree->setCurrentItem(m_tree->topLevelItem(index));
}

bool CDeviceParamsDialog::StorePage()
{
    if (m_shown < 0)
        return true;
    if (!m_page->Validate())
        return false;
    m_page->OnOKSub(true);
    m_tree->topLevelItem(m_shown)->setText(0, GetDevices()[static_cast<size_t>(m_shown)]->GetDeviceName());
    return true;
}

void CDeviceParamsDialog::OnDeviceChosen()
{
    const int chosen = m_tree->currentIndex().row();
    if (chosen >= 0 && chosen != m_shown)
        ShowDevice(StorePage() ? chosen : m_shown);
}

bool CDeviceParamsDialog::Commit()
{
    if (!StorePage())
        return false;
    for (size_t i = 0; i < GetDevices().size(); ++i) {
        const CVexoDeviceV2Obj& device = *GetDevices()[i];
        if (device.GetParams() != m_paramsBefore[i] && !m_copies.CheckDeviceFits(device, &device)) {
            ShowDevice(static_cast<int>(i));
            return false;
        }
    }
    return true;
}

}  // namespace vexo
