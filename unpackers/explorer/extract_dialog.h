#pragma once

#include "package/unpack/string_table.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QTreeView;

namespace vexo {

/// Asks for the folder to extract into.
class TFrmExtract : public QDialog
{
public:
    TFrmExtract(const StringTable& texts, const QString& folder, const QStringList& history, bool openTarget,
                QWidget* parent);

    QString Folder() const;
    bool OpensTarget() const;

    /// Stays open while the folder is empty or no valid path.
    void accept() override;

private:
    void SetUpTree();
    QLayout* CreateFolderRow();
    QWidget* CreateButtons();
    /// Selects the nearest folder of the typed path that exists, and leaves the typed path as it is.
    void ShowFolderInTree();

    StringTable m_texts;
    QComboBox* m_folder;
    QFileSystemModel* m_folders;
    QTreeView* m_tree;
    QCheckBox* m_openTarget;
};

}  // namespace vexo
