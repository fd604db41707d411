#pragma once

#include "core/device/device_param.h"
#include "core/forms/form_dialog.h"
#include "core/platform/register_address.h"

class QComboBox;
class QGroupBox;
class QRadioButton;

namespace vexo {

struct Area;

/// Picks the address of an upload register by its module and item.
class CUploadDataDefineRegDialog : public FormDialog
{
    Q_OBJECT

public:
    CUploadDataDefineRegDialog(const Area& area, int address, const QString& modelName,
                               QWidget* parent = nullptr);

    int GetAddress() const;

private:
    QGroupBox* BuildModuleGroup();
    QGroupBox* BuildNumberGroup();
    void FillModules();
    void FillNumbers();
    void ChangeModule(int module);
    void ShowModule();

    const Area& m_area;
    const DLLFORMQUESTRA m_model;
    ModulePoint m_point;
    QRadioButton* m_main;
    QRadioButton* m_extension;
    QComboBox* m_modules;
    QComboBox* m_items;
    QComboBox* m_numbers;
};

}  // namespace vexo
