#pragma once

#include "core/forms/form_dialog.h"

namespace vexo {

/// The program's name and version. It is at least as wide as a window manager needs to show its whole title.
class CAboutDlg : public FormDialog
{
    Q_OBJECT

public:
    CAboutDlg(const QString& program, const QString& version, QWidget* parent = nullptr);
};

}  // namespace vexo
