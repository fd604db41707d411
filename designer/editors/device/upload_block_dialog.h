#pragma once

#include "core/device/upload_block.h"
#include "core/forms/form_dialog.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace vexo {

/// Defines one block that a controller sends on its own. Only OK writes into the block.
class CUploadDataDefineItemDialog : public FormDialog
{
    Q_OBJECT

public:
    CUploadDataDefineItemDialog(CDeviceDataUploadObj& block, const QString& modelName,
                                QWidget* parent = nullptr);

private:
    bool Commit() override;
    /// The controls of one register.
    struct Row {
        QCheckBox* enabled;
        QPushButton* pick;
        QSpinBox* address;
        QSpinBox* count;
        QLabel* items;
    };

    void AddRow(QGridLayout& grid, const QString& caption);
    CDeviceDataUploadObj::Registers ReadRegisters() const;
    void UpdateControls();
    void PickAddress(size_t slot);

    CDeviceDataUploadObj& m_block;
    const QString m_modelName;
    QLineEdit* m_commId;
    std::vector<Row> m_rows;
};

}  // namespace vexo
