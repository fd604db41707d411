#pragma once

#include "workbench/forms/form_dialog.h"

namespace vexo {

class CProjectObj;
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

private:
    QStringList m_names;
    TextGrid* m_grid;
};

}  // namespace vexo
