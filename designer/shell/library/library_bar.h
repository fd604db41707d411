#pragma once

#include "designer/shell/library/draw_library.h"

#include <QDockWidget>

class QComboBox;
class QLabel;
class QToolBar;

namespace vexo::designer {

class CLibraryEditor;

/// The bar of the draw libraries, in which composites are kept for other screens and projects.
/// Every change is saved at once, and taken back when that fails.
class CLibraryBar : public QDockWidget
{
    Q_OBJECT

public:
    explicit CLibraryBar(QWidget* parent = nullptr);
    ~CLibraryBar() override;

    /// Offers them as buttons.
    void SetCommands(const QList<QAction*>& commands);

    /// Empty when none is chosen.
    QString GetLibraryName() const;
    /// Lists and chooses it. It gets its file with its first element.
    void AddLibrary(const QString& name);
    void DeleteLibrary();
    void AskForNewLibrary();
    void AskToDeleteLibrary();

    /// Null when none is selected.
    const CDiagramEntity* GetSelectedElement() const;
    void AddElement(const CDiagramEntity& element);
    void DeleteSelectedElement();

signals:
    /// Another library or element is chosen.
    void StateChanged();
    void PlacingRequested(const vexo::CDiagramEntity& element);

private:
    void ListName(const QString& name);
    void LoadLibrary();

    CLibraryContainer m_library;
    QComboBox* m_names;
    QToolBar* m_buttons;
    QLabel* m_problem;
    CLibraryEditor* m_editor;
};

}  // namespace vexo::designer
