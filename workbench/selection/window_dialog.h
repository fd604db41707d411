#pragma once

#include "core/forms/form_dialog.h"

class QComboBox;

namespace vexo {

class CProjectObj;

/// Asks the operator which screen or trend page, or which controller's picture, to show.
class CSelectViewDevDialog : public FormDialog
{
    Q_OBJECT

public:
    enum class Mode { Windows, Devices };

    CSelectViewDevDialog(const CProjectObj& project, Mode mode, QWidget* parent = nullptr);

    /// Without regard to case. A name that is not listed selects the first entry.
    void SetName(const QString& name);
    /// Empty when the project has nothing to choose from.
    QString GetName() const;

private:
    QComboBox* m_names;
};

}  // namespace vexo
