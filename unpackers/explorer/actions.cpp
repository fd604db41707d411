#include "unpackers/explorer/actions.h"

#include "core/platform/application.h"
#include "package/unpack/string_table.h"

#include <QAction>
#include <QToolBar>
#include <QToolButton>

namespace vexo {

ExplorerActions::ExplorerActions(const StringTable& texts, QObject* owner)
{
    const auto create = [&](const char* name, TextId menuText, const char* keys) {
        auto* action = new QAction(texts[menuText], owner);
        action->setObjectName(name);
        action->setShortcut(QKeySequence(keys));
        return action;
    };
    const auto withButton = [&](QAction* action, TextId buttonText, const char* icon) {
        action->setIconText(texts[buttonText]);
        action->setToolTip((texts[buttonText] + ' ' + action->shortcut().toString()).trimmed());
        action->setIcon(Icon(icon));
        return action;
    };
    open = withButton(create("open", TextId::OpenMenu, "Ctrl+O"), TextId::Open, "open");
    close = withButton(create("close", TextId::CloseMenu, "Ctrl+Q"), TextId::Close, "close");
    extract = withButton(create("extract", TextId::ExtractMenu, "Ctrl+G"), TextId::Extract, "extract");
    selectAll =
        withButton(create("selectAll", TextId::SelectAllMenu, "Ctrl+A"), TextId::SelectAll, "select-all");
    invert = create("invertSelection", TextId::InvertMenu, "Ctrl+U");
    onTop = withButton(create("onTop", TextId::OnTopMenu, "Ctrl+T"), TextId::OnTop, "pin");
    fileManager = create("fileManagerEntry", TextId::FileManagerMenu, "Ctrl+M");
    log = withButton(create("showLog", TextId::LogMenu, "Ctrl+L"), TextId::Log, "log");
    help = withButton(create("help", TextId::HelpMenu, ""), TextId::Help, "help");
    about = withButton(create("about", TextId::AboutMenu, ""), TextId::About, "about");
    exit = withButton(create("exit", TextId::ExitMenu, "Ctrl+X"), TextId::Exit, "exit");
    for (QAction* action : {onTop, fileManager, log})
        action->setCheckable(true);
}

QToolBar* ExplorerActions::CreateToolBar(QMenu* recentFiles) const
{
    auto* bar = new QToolBar;
    bar->setObjectName("toolBar");
    bar->setMovable(false);
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->addActions({open, close, selectAll, extract});
    bar->addSeparator();
    bar->addActions({onTop, log});
    bar->addSeparator();
    bar->addActions({help, about});
    bar->addSeparator();
    bar->addAction(exit);

    auto* openButton = static_cast<QToolButton*>(bar->widgetForAction(open));
    openButton->setMenu(recentFiles);
    openButton->setPopupMode(QToolButton::MenuButtonPopup);
    return bar;
}

QList<QAction*> ExplorerActions::ContextMenu() const
{
    const auto separator = [owner = open->parent()] {
        auto* action = new QAction(owner);
        action->setSeparator(true);
        return action;
    };
    return {open,        close, extract,     separator(), selectAll,   invert,
            separator(), onTop, fileManager, log,         separator(), exit};
}

}  // namespace vexo
