#pragma once

#include "core/forms/form_dialog.h"

namespace vexo {

class CProjectObj;
class CVexoDeviceV2Obj;
class TextGrid;

/// Lets the engineer pick one device of the project from a list.
class CSelectDeviceDlg : public FormDialog
{
    Q_OBJECT

public:
    explicit CSelectDeviceDlg(const CProjectObj& project, QWidget* parent = nullptr);

    void SetName(const QString& name);
    /// Empty when no device is selected.
    QString GetName() const;
    /// Null when none is selected. It tells two devices of one name apart.
    CVexoDeviceV2Obj* GetDevice() const;

private:
    QList<CVexoDeviceV2Obj*> m_devices;
    QStringList m_names;
    TextGrid* m_grid;
};

}  // namespace vexo
