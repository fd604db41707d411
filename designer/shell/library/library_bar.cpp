#include "designer/shell/library/library_bar.h"

#include "core/platform/prompts.h"
#include "designer/shell/library/library_editor.h"
#include "workbench/settings/input_dialogs.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QToolBar>

namespace vexo::designer {

CLibraryBar::CLibraryBar(QWidget* parent)
    : QDockWidget(tr("Library Window"), parent)
    , m_names(MakeWidget<QComboBox>("library names", tr("The library that is shown and added to")))
    , m_buttons(new QToolBar)
    , m_problem(new QLabel)
    , m_editor(new CLibraryEditor)
{
    setObjectName("library bar");
    m_buttons->setObjectName("library tools");
    m_buttons->setIconSize({20, 20});
    m_problem->setObjectName("library problem");
    m_problem->setTextFormat(Qt::PlainText);
    m_problem->setWordWrap(true);

    setWidget(new QWidget);
    auto* column = new QVBoxLayout(widget());
    column->setContentsMargins(0, 4, 4, 0);
    column->setSpacing(4);
    for (QWidget* part : std::initializer_list<QWidget*>{m_names, m_buttons, m_problem, m_editor})
        column->addWidget(part);

    for (const QString& name : QStringList{"111", "222"} + CLibraryContainer::ListNames())
        ListName(name);
    LoadLibrary();

    connect(m_names, &QComboBox::currentIndexChanged, this, &CLibraryBar::LoadLibrary);
    connect(m_editor, &QListWidget::itemSelectionChanged, this, &CLibraryBar::StateChanged);
    connect(m_editor, &QListWidget::itemDoubleClicked, this, [this] {
        if (const CDiagramEntity* element = GetSelectedElement())
            emit PlacingRequested(*element);
    });
}

CLibraryBar::~CLibraryBar()
{
    m_editor->disconnect(this);
    m_names->disconnect(this);
}

void CLibraryBar::SetCommands(const QList<QAction*>& commands)
{
    m_buttons->addActions(commands);
}

QString CLibraryBar::GetLibraryName() const
{
    return m_names->currentText();
}

/// Names that differ only in case share a file, so they share an entry.
void CLibraryBar::ListName(const QString& name)
{
    if (m_names->findText(name, Qt::MatchFixedString) < 0 && CLibraryContainer::GetPath(name))
        m_names->addItem(name);
}

void CLibraryBar::LoadLibrary()
{
    m_library.Load(GetLibraryName());
    m_editor->ShowElements(m_library);
    m_problem->setText(tr("This library cannot be read: %1.").arg(m_library.GetLoadError()));
    m_problem->setVisible(!m_library.GetLoadError().isEmpty());
    emit StateChanged();
}

void CLibraryBar::AddLibrary(const QString& name)
{
    if (!CLibraryContainer::GetPath(name)) {
        ShowError(tr("The name of a library must be a plain file name."), kRefusalCaption);
        return;
    }
    ListName(name);
    m_names->setCurrentIndex(m_names->findText(name, Qt::MatchFixedString));
}

void CLibraryBar::DeleteLibrary()
{
    const std::optional<QString> path = CLibraryContainer::GetPath(GetLibraryName());
    if (!path)
        return;
    if (QFile file(*path); file.exists() && !file.remove()) {
        ShowError(tr("The library %1 cannot be deleted: %2.").arg(*path, file.errorString()),
                  kRefusalCaption);
        return;
    }
    m_names->removeItem(m_names->currentIndex());
    m_names->setCurrentIndex(-1);
}

void CLibraryBar::AskForNewLibrary()
{
    CDrawLibNameInputDlg dialog(parentWidget());
    if (!dialog.DoModal())
        return;
    AddLibrary(dialog.GetName());
    show();
}

void CLibraryBar::AskToDeleteLibrary()
{
    show();  // the user must see which one is meant
    if (Confirm(tr("Are you sure you want to delete the current library?"), tr("Hint")))
        DeleteLibrary();
}

const CDiagramEntity* CLibraryBar::GetSelectedElement() const
{
    return m_library.GetAt(m_editor->GetSelectedIndex());
}

void CLibraryBar::AddElement(const CDiagramEntity& element)
{
    if (GetLibraryName().isEmpty()) {
        ShowInformation(tr("Choose or add a library first."));
        return;
    }
    m_library.Load(GetLibraryName());  // another designer may have added to it meanwhile
    m_library.Add(element.Clone())->SelectAlone(false);
    m_library.Save();
    LoadLibrary();
}

void CLibraryBar::DeleteSelectedElement()
{
    if (!GetSelectedElement())
        return;
    if (m_library.IsOutOfDate()) {
        ShowInformation(tr("The library was changed elsewhere and is read again. Nothing was deleted."));
    } else {
        m_library.Remove(GetSelectedElement());
        m_library.Save();
    }
    LoadLibrary();
}

}  // namespace vexo::designer
