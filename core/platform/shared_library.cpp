#include "core/platform/shared_library.h"

#include "core/platform/paths.h"

#include <QFile>

#include <dlfcn.h>

namespace vexo {

QString SharedLibrary::PathOf(const QString& folder, const QString& name)
{
    return ResolvePath(folder, "lib" + name + ".so");
}

QString SharedLibrary::FileContaining(const void* address)
{
    Dl_info info = {};
    return dladdr(address, &info) ? QFile::decodeName(info.dli_fname) : QString();
}

bool SharedLibrary::Load(const QString& path)
{
    m_handle = path.isEmpty() ? nullptr : dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    m_error = m_handle ? QString() : QString::fromLocal8Bit(dlerror());
    return IsLoaded();
}

void* SharedLibrary::Address(const char* name) const
{
    return m_handle ? dlsym(m_handle, name) : nullptr;
}

}  // namespace vexo
