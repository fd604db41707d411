#pragma once

#include "core/diagram/property_sheet.h"

#include <memory>

namespace vexo {

class CProjectObj;
class CVexoDeviceV2Obj;

/// Defines a device: its link, its blocks and its password. `DoModal` tells whether it was confirmed.
///
/// The device is one of the project, or a new one that the caller adds afterwards. The sheet stays open while
/// the settings clash with another device, so that nothing has to be entered twice.
class CPropertyDevice : public CDiagramPropertyDlg
{
    Q_OBJECT

public:
    CPropertyDevice(CVexoDeviceV2Obj& device, CProjectObj& project, const QStringList& protocolNames,
                    QWidget* parent = nullptr);
    ~CPropertyDevice() override;

protected:
    bool ValidatePages() override;
    void ApplyPages() override;

private:
    bool IsInProject() const;

    CVexoDeviceV2Obj& m_device;
    CProjectObj& m_project;
    /// What the pages write into.
    std::unique_ptr<CVexoDeviceV2Obj> m_draft;
};

}  // namespace vexo
