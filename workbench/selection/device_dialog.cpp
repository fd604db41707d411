#include "workbench/selection/device_dialog.h"

#include "core/forms/text_grid.h"
#include "core/model/project.h"

#include <QBoxLayout>

namespace vexo {

CSelectDeviceDlg::CSelectDeviceDlg(const CProjectObj& project, QWidget* parent)
    : FormDialog("device selection", tr("Device select"), parent)
    , m_grid(new TextGrid("devices", {{tr("Device"), 260}, {tr("Description"), 110}},
                          [this](int row, int column) { return column == 0 ? m_names[row] : QString(); }))
{
    AllowResizing();
    for (const auto& device : project.GetDeviceObjs()) {
        if (device->GetDeviceName().isEmpty())
            continue;
        m_devices << device.get();
        m_names << device->GetDeviceName();
    }
    Body().addWidget(m_grid);
    m_grid->setShowGrid(false);
    m_grid->ResetRows(static_cast<int>(m_names.size()));
    connect(m_grid, &TextGrid::doubleClicked, this, &QDialog::accept);
}

void CSelectDeviceDlg::SetName(const QString& name)
{
    m_grid->ChooseRow(static_cast<int>(m_names.indexOf(name)));
}

QString CSelectDeviceDlg::GetName() const
{
    return m_names.value(m_grid->GetChosenRow());
}

CVexoDeviceV2Obj* CSelectDeviceDlg::GetDevice() const
{
    return m_devices.value(m_grid->GetChosenRow());
}

}  // namespace vexo
