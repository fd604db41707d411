#include "designer/editors/device/device_pages.h"

#include "designer/editors/device/scan_block_dialog.h"
#include "designer/editors/device/upload_block_dialog.h"
#include "workbench/device_settings/comm_page.h"
#include "workbench/forms/form_dialog.h"

#include <QFormLayout>
#include <QLineEdit>

namespace vexo {

CPropertyDevice_Data::CPropertyDevice_Data(CVexoDeviceV2Obj& device, const CPropertyDevice_Comm& comm)
    : ListPage({{tr("Type"), 110},
                {tr("CPU/Ext"), 70},
                {tr("Address"), 70},
                {tr("Count"), 70},
                {tr("Priority"), 70}})
    , m_device(device)
    , m_comm(comm)
    , m_blocks(device.GetDatas())
{
    setObjectName("scan page");
    Refresh();
}

void CPropertyDevice_Data::OnOKSub(bool apply)
{
    if (apply)
        m_device.SetDatas(m_blocks);
}

QStringList CPropertyDevice_Data::RecordTexts(int row) const
{
    const DEVICEDATAITEM& block = m_blocks[static_cast<size_t>(row)].GetData();
    return {block.area, QString::number(block.module), QString::number(block.start),
            QString::number(block.count), QString::number(block.priority)};
}

void CPropertyDevice_Data::AddRecord()
{
    CChangeDeviceDataDlg dialog({.area = "I", .count = 1}, m_comm.GetModelText(), this);
    if (dialog.DoModal())
        m_blocks.emplace_back(dialog.GetData());
}

void CPropertyDevice_Data::EditRecord(int row)
{
    CDeviceDataObj& block = m_blocks[static_cast<size_t>(row)];
    CChangeDeviceDataDlg dialog(block.GetData(), m_comm.GetModelText(), this);
    if (dialog.DoModal() && !block.FromData(dialog.GetData()))
        block.SetData(dialog.GetData());
}

CPropertyDevice_Upload::CPropertyDevice_Upload(CVexoDeviceV2Obj& device, const CPropertyDevice_Comm& comm)
    : ListPage({{tr("Caption"), 110}, {tr("Datas"), 280}})
    , m_device(device)
    , m_comm(comm)
    , m_blocks(device.GetDatas_Upload())
{
    setObjectName("upload page");
    Refresh();
}

void CPropertyDevice_Upload::OnOKSub(bool apply)
{
    if (apply)
        m_device.SetDatas_Upload(m_blocks);
}

QStringList CPropertyDevice_Upload::RecordTexts(int row) const
{
    const CDeviceDataUploadObj& block = m_blocks[static_cast<size_t>(row)];
    return {block.GetCommID(), block.GetDataString()};
}

void CPropertyDevice_Upload::AddRecord()
{
    CDeviceDataUploadObj block;
    CUploadDataDefineItemDialog dialog(block, m_comm.GetModelText(), this);
    if (dialog.DoModal())
        m_blocks.push_back(block);
}

void CPropertyDevice_Upload::EditRecord(int row)
{
    CUploadDataDefineItemDialog dialog(m_blocks[static_cast<size_t>(row)], m_comm.GetModelText(), this);
    dialog.DoModal();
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
