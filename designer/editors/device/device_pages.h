#pragma once

#include "core/device/device.h"
#include "designer/editors/device/list_page.h"

class QLineEdit;

// The pages of the device sheet that only the designer has. Each writes into its device in `OnOKSub`.
namespace vexo {

class CPropertyDevice_Comm;

/// The blocks that are polled.
class CPropertyDevice_Data : public ListPage
{
    Q_OBJECT

public:
    /// `comm` tells which model is chosen at the moment.
    CPropertyDevice_Data(CVexoDeviceV2Obj& device, const CPropertyDevice_Comm& comm);

    void OnOKSub(bool apply) override;

private:
    int RecordCount() const override { return static_cast<int>(m_blocks.size()); }
    QStringList RecordTexts(int row) const override;
    void AddRecord() override;
    void EditRecord(int row) override;
    void RemoveRecord(int row) override { m_blocks.erase(m_blocks.begin() + row); }

    CVexoDeviceV2Obj& m_device;
    const CPropertyDevice_Comm& m_comm;
    std::vector<CDeviceDataObj> m_blocks;
};

/// The blocks that the controller sends on its own.
class CPropertyDevice_Upload : public ListPage
{
    Q_OBJECT

public:
    CPropertyDevice_Upload(CVexoDeviceV2Obj& device, const CPropertyDevice_Comm& comm);

    void OnOKSub(bool apply) override;

private:
    int RecordCount() const override { return static_cast<int>(m_blocks.size()); }
    QStringList RecordTexts(int row) const override;
    void AddRecord() override;
    void EditRecord(int row) override;
    void RemoveRecord(int row) override { m_blocks.erase(m_blocks.begin() + row); }

    CVexoDeviceV2Obj& m_device;
    const CPropertyDevice_Comm& m_comm;
    std::vector<CDeviceDataUploadObj> m_blocks;
};

/// The controller's parameter password, kept so that nobody is asked for it during a run.
class CPropertyDevice_Password : public CDiagramPage
{
    Q_OBJECT

public:
    explicit CPropertyDevice_Password(CVexoDeviceV2Obj& device);

    void OnOKSub(bool apply) override;

private:
    CVexoDeviceV2Obj& m_device;
    QLineEdit* m_password;
};

}  // namespace vexo
