#include "designer/editors/device/device_pages.h"

#include "core/forms/form_dialog.h"
#include "designer/editors/device/block_limits.h"
#include "designer/editors/device/scan_block_dialog.h"
#include "designer/editors/device/upload_block_dialog.h"

#include <QFormLayout>
#include <QLineEdit>

namespace vexo {

CPropertyDevice_Data::CPropertyDevice_Data(CVexoDeviceV2Obj& device, const CPropertyDevice_Comm& comm)
    : BlockListPage({{tr("Type"), 110},
                     {tr("CPU/Ext"), 70},
                     {tr("Address"), 70},
                     {tr("Count"), 70},
                     {tr("Priority"), 70}},
                    device.GetDatas(), CDeviceDataObj({.area = "I", .count = 1}), device, comm)
{
    setObjectName("scan page");
    Refresh();
}

void CPropertyDevice_Data::OnOKSub(bool apply)
{
    if (apply)
        m_device.SetDatas(m_blocks);
}

QStringList CPropertyDevice_Data::TextsOf(const CDeviceDataObj& block) const
{
    const DEVICEDATAITEM& data = block.GetData();
    return {data.area, QString::number(data.module), QString::number(data.start), QString::number(data.count),
            QString::number(data.priority)};
}

QString CPropertyDevice_Data::FaultOf(const CDeviceDataObj& block) const
{
    return FindFault(block.GetData(), m_comm.GetModelText());
}

bool CPropertyDevice_Data::EditBlock(CDeviceDataObj& block)
{
    CChangeDeviceDataDlg dialog(block.GetData(), m_comm.GetModelText(), this);
    if (!dialog.DoModal())
        return false;
    if (!block.FromData(dialog.GetData()))
        block.SetData(dialog.GetData());
    return true;
}

CPropertyDevice_Upload::CPropertyDevice_Upload(CVexoDeviceV2Obj& device, const CPropertyDevice_Comm& comm)
    : BlockListPage({{tr("Caption"), 110}, {tr("Datas"), 280}}, device.GetDatas_Upload(), {}, device, comm)
{
    setObjectName("upload page");
    Refresh();
}

void CPropertyDevice_Upload::OnOKSub(bool apply)
{
    if (apply)
        m_device.SetDatas_Upload(m_blocks);
}

QStringList CPropertyDevice_Upload::TextsOf(const CDeviceDataUploadObj& block) const
{
    return {block.GetCommID(), block.GetDataString()};
}

QString CPropertyDevice_Upload::FaultOf(const CDeviceDataUploadObj& block) const
{
    for (const GPRSCUSTOMREGISTER& definition : block.GetData()) {
        if (const QString fault = FindFault(definition, m_comm.GetModelText()); !fault.isEmpty())
            return fault;
    }
    return {};
}

bool CPropertyDevice_Upload::EditBlock(CDeviceDataUploadObj& block)
{
    return CUploadDataDefineItemDialog(block, m_comm.GetModelText(), this).DoModal();
}

CPropertyDevice_Password::CPropertyDevice_Password(CVexoDeviceV2Obj& device)
    : m_device(device)
    , m_password(MakeWidget<QLineEdit>("password", {}, device.GetParamPasswordSet()))
{
    setObjectName("password page");
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setToolTip(
        tr("When it matches the controller's, block parameters are written without asking"));
    (new QFormLayout(this))->addRow(tr("&Parameter password:"), m_password);
}

void CPropertyDevice_Password::OnOKSub(bool apply)
{
    if (apply)
        m_device.SetParamPasswordSet(m_password->text());
}

}  // namespace vexo
