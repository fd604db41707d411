#pragma once

#include <QListWidget>

namespace vexo {
class CDiagramEntityContainer;
}

namespace vexo::designer {

/// Shows the elements of a library in rows of small pictures, of which one can be chosen.
class CLibraryEditor : public QListWidget
{
    Q_OBJECT

public:
    explicit CLibraryEditor(QWidget* parent = nullptr);

    void ShowElements(const CDiagramEntityContainer& library);
    /// The place in the library, or -1.
    int GetSelectedIndex() const;

    QSize sizeHint() const override;
};

}  // namespace vexo::designer
