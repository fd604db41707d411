#include "designer/editors/device/device_sheet.h"

#include "core/model/project.h"
#include "designer/editors/device/device_pages.h"
#include "workbench/device_settings/comm_page.h"

namespace vexo {

CPropertyDevice::CPropertyDevice(CVexoDeviceV2Obj& device, CProjectObj& project,
                                 const QStringList& protocolNames, QWidget* parent)
    : CDiagramPropertyDlg(parent)
    , m_device(device)
    , m_project(project)
    , m_draft(device.Clone())
{
    setObjectName("device sheet");
    setWindowTitle(tr("Device define"));
    delete findChild<QWidget*>("help");  // the tool tips are all the help there is

    auto* comm = new CPropertyDevice_Comm(protocolNames, CPropertyDevice_Comm::Program::Designer);
    comm->SetDevice(m_draft.get());
    AddPage(comm, tr("Comm"));
    AddPage(new CPropertyDevice_Data(*m_draft, *comm), tr("Scan data"));
    AddPage(new CPropertyDevice_Upload(*m_draft, *comm), tr("Auto upload"));
    AddPage(new CPropertyDevice_Password(*m_draft), tr("Password"));
    comm->setFocus();
}

CPropertyDevice::~CPropertyDevice() = default;

bool CPropertyDevice::IsInProject() const
{
    return std::ranges::any_of(m_project.GetDeviceObjs(),
                               [this](const auto& device) { return device.get() == &m_device; });
}

bool CPropertyDevice::ValidatePages()
{
    if (!CDiagramPropertyDlg::ValidatePages())
        return false;
    CDiagramPropertyDlg::ApplyPages();
    const bool keepsItsPlace = IsInProject() && m_draft->GetParams() == m_device.GetParams();
    if (keepsItsPlace || m_project.CheckDeviceFits(*m_draft, &m_device))
        return true;
    SetActivePage(GetPages().first());
    return false;
}

void CPropertyDevice::ApplyPages()
{
    if (StoreRecord(*m_draft) == StoreRecord(m_device))
        return;
    m_device.Copy(*m_draft);
    if (IsInProject()) {
        m_project.SetDeviceToVariables();
        m_project.SetModified(true);
    }
}

}  // namespace vexo
