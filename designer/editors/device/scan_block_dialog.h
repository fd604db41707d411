#pragma once

#include "core/device/device_param.h"
#include "core/forms/form_dialog.h"

class QComboBox;
class QGroupBox;
class QSpinBox;

namespace vexo {

/// Defines one block that is polled. Its modules and addresses are those of the controller's model.
class CChangeDeviceDataDlg : public FormDialog
{
    Q_OBJECT

public:
    CChangeDeviceDataDlg(const DEVICEDATAITEM& block, const QString& modelName, QWidget* parent = nullptr);

    const DEVICEDATAITEM& GetData() const { return m_block; }

private:
    bool Commit() override;
    QGroupBox* BuildAreaGroup();
    void ChangeArea(const QString& area);
    void ChangeModule(int module);
    void ShowBlock();

    DEVICEDATAITEM m_block;
    /// A count that was stored out of range is kept; only a new one is refused.
    const int m_storedCount;
    const QString m_modelName;
    const DLLFORMQUESTRA m_model;
    QComboBox* m_module;
    QComboBox* m_address;
    QSpinBox* m_count;
    QComboBox* m_priority;
};

}  // namespace vexo
