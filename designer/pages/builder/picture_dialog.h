#pragma once

#include "core/forms/form_dialog.h"

#include <thread>

class QListWidget;

namespace vexo {

/// Shows the pictures of one folder as thumbnails, for the user to choose one. It opens at once; a thread of
/// its own reads the files.
class CFileSelectDialog : public FormDialog
{
    Q_OBJECT

public:
    /// `extensions` lists those to show, with any separators: ".bmp,.png".
    CFileSelectDialog(const QString& folder, const QString& extensions, QWidget* parent = nullptr);

    /// Without the folder.
    void SetFileName(const QString& name);
    QString GetFileName() const;

    /// The picture fitted into a white, framed cell. A null picture gives the empty cell.
    static QImage MakeThumbnail(const QImage& picture);

    void done(int result) override;

private:
    void LoadThumbnails(const std::stop_token& stop, const QStringList& paths);

    QListWidget* m_list;
    QLineEdit* m_name;
    std::jthread m_loader;
};

}  // namespace vexo
