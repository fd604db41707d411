#pragma once

#include "core/dialogelements/block_param_element.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace vexo {

class CProjectObj;

/// Which parameter of which block of which device an element stands for, and the element's caption.
class CPropertyExtBlockParamType : public QWidget
{
    Q_OBJECT

public:
    CPropertyExtBlockParamType(const CProjectObj& project, QWidget* parent);

    void Load(const CDiagramBlockParam& element);
    /// Offers the automatic caption when that is wanted and the present one does not hold it.
    void Store(CDiagramBlockParam& element);
    const BlockAddress& GetAddress() const { return m_address; }
    void EnableControls(bool address, bool caption);

signals:
    /// The user chose another block type or parameter.
    void ParameterChanged();

private:
    void ListParameters();
    void ChooseParameter(int type, int parameter);

    BlockAddress m_address;
    QLineEdit* m_caption;
    QCheckBox* m_typeAsCaption;
    QComboBox* m_device;
    QComboBox* m_block;
    QComboBox* m_type;
    QComboBox* m_parameter;
};

}  // namespace vexo
