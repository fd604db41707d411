#include "core/platform/module_version.h"

#include "core/platform/application.h"
#include "core/platform/names.h"
#include "core/platform/paths.h"
#include "core/platform/shared_library.h"

#include <QCoreApplication>
#include <QFile>
#include <QVersionNumber>

#include <dlfcn.h>

namespace vexo {
namespace {

bool IsLoadedFromProgramFolder(const QString& library)
{
    void* handle = dlopen(QFile::encodeName(ProgramPath(library)).constData(), RTLD_LAZY | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

}  // namespace

bool CModuleVersion::GetFileVersionInfo(const QString& module)
{
    *this = {};
    const QString program = GetNameFromNamePath(QCoreApplication::applicationFilePath());
    const QString fileName = module.isEmpty() ? program : GetNameFromNamePath(module);
    if (fileName != program && !IsLoadedFromProgramFolder(fileName))
        return false;

    const QVersionNumber version = QVersionNumber::fromString(GetSuiteVersion());
    m_version = {version.segmentAt(0), version.segmentAt(1), version.segmentAt(2), version.segmentAt(3)};
    m_fileName = fileName;
    return true;
}

QString CModuleVersion::GetValue(const QString& name) const
{
    if (m_fileName.isEmpty())
        return {};
    if (name == u"FileVersion" || name == u"ProductVersion")
        return QString::asprintf("%d.%d.%d.%d", m_version[0], m_version[1], m_version[2], m_version[3]);
    if (name == u"InternalName")
        return GetTitleFromNameWithExt(m_fileName);
    return name == u"OriginalFilename" ? m_fileName : QString();
}

bool CModuleVersion::DllGetVersion(const QString& library, DllVersionInfoEx& info)
{
    SharedLibrary loaded;
    loaded.Load(library);
    const auto getVersion = loaded.Resolve<int(DllVersionInfoEx*)>("DllGetVersion");
    if (!getVersion)
        return false;
    info = {};
    return getVersion(&info) >= 0;
}

}  // namespace vexo
