#pragma once

#include "core/forms/form_dialog.h"
#include "core/model/viewer.h"

class QButtonGroup;

namespace vexo {

/// Asks for the caption, the size and the kind of a screen.
class CViewDialog : public FormDialog
{
    Q_OBJECT

public:
    explicit CViewDialog(QWidget* parent = nullptr);

    void SetCaption(const QString& caption);
    QString GetCaption() const;
    /// A side of 0 or less becomes what the display has room for.
    void SetViewSize(QSize size);
    QSize GetViewSize() const;
    void SetKind(ViewerKind kind);
    ViewerKind GetKind() const;
    /// The kind of a screen that exists cannot be changed.
    void SetEditMode(bool editing);

private:
    bool Commit() override;

    QLineEdit* m_caption;
    QLineEdit* m_width;
    QLineEdit* m_height;
    QButtonGroup* m_kinds;
    ViewerKind m_kind = ViewerKind::Screen;
};

}  // namespace vexo
