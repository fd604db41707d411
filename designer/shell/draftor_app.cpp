#include "designer/shell/draftor_app.h"

#include "core/platform/registry.h"

namespace vexo::designer {
namespace {

constexpr auto kRecentKey = R"(Software\Local AppWizard-Generated Applications\vexoDraftor\Recent File List)";

QString ValueName(int index)
{
    return QString("File%1").arg(index + 1);
}

void StoreRecentFiles(const QStringList& paths)
{
    CRegistry::CreateKey(RegistryRoot::CurrentUser, kRecentKey);
    CRegistry key(RegistryRoot::CurrentUser, kRecentKey);
    for (int index = 0; index < CVexoDraftorApp::kRecentFiles; ++index)
        key.WriteString(ValueName(index), paths.value(index));
}

}  // namespace

QStringList CVexoDraftorApp::GetRecentFileList()
{
    const CRegistry key(RegistryRoot::CurrentUser, kRecentKey);
    QStringList paths;
    for (int index = 0; index < kRecentFiles; ++index)
        paths << key.ReadString(ValueName(index)).value_or(QString());
    paths.removeAll(QString());
    return paths;
}

void CVexoDraftorApp::AddToRecentFileList(const QString& path)
{
    QStringList paths = GetRecentFileList();
    paths.removeAll(path);
    paths.prepend(path);
    StoreRecentFiles(paths);
}

void CVexoDraftorApp::RemoveFromRecentFileList(const QString& path)
{
    QStringList paths = GetRecentFileList();
    if (paths.removeAll(path) > 0)
        StoreRecentFiles(paths);
}

}  // namespace vexo::designer
