#include "package/tools/file_manager_entry.h"

#include "core/platform/desktop.h"

#include <QCoreApplication>

namespace vexo {

namespace {

DesktopEntry EntryFor(const QString& title)
{
    return DesktopEntry::FileOpener(title, QCoreApplication::applicationFilePath(),
                                    {"application/x-shellscript", "application/x-ms-dos-executable",
                                     "application/vnd.microsoft.portable-executable"});
}

}  // namespace

bool OpensPackages(const QString& title)
{
    return EntryFor(title).IsInstalled();
}

bool SetOpensPackages(const QString& title, bool offered)
{
    return offered ? EntryFor(title).Install() : !EntryFor(title).Remove();
}

}  // namespace vexo
