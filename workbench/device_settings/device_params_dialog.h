#pragma once

#include "core/forms/form_dialog.h"
#include "core/model/project.h"

class QTreeWidget;

namespace vexo {

class CPropertyDevice_Comm;

/// Lets the operator of a station change how the project's devices are reached. It works on copies.
class CDeviceParamsDialog : public FormDialog
{
    Q_OBJECT

public:
    CDeviceParamsDialog(const CProjectObj& project, const QStringList& protocolNames,
                        QWidget* parent = nullptr);

    /// After OK: every device of the project, in its order, with the confirmed settings.
    const DeviceList& GetDevices() const { return m_copies.GetDeviceObjs(); }

private:
    bool Commit() override;
    void FillDeviceTree();
    void ShowDevice(int index);
    bool StorePage();
    void OnDeviceChosen();

    /// A project of their own, which can tell whether they still fit together.
    CProjectObj m_copies;
    std::vector<DEVICEPARAM> m_paramsBefore;
    int m_shown = -1;
    QTreeWidget* m_tree;
    CPropertyDevice_Comm* m_page;
};

}  // namespace vexo
