#pragma once

#include "core/forms/form_dialog.h"

namespace vexo {

/// The program's name and version. It is at least as wide as a window manager needs to show its whole title.
class CAboutDlg : public FormDialog
{
    Q_OBJECT

public:
    CAboutDlg(const QString& program, const QString& version, QWidget* parent = nullptr);

    /// The least width that shows `title` whole in a title bar beside its icon and buttons.
    static int WidthForTitle(const QWidget& dialog, const QString& title);
};

}  // namespace vexo
