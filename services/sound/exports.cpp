// What the library `Tonquevarde` exports, for the main thread.

#include "core/platform/names.h"
#include "core/platform/paths.h"
#include "core/platform/shared_library.h"
#include "core/platform/text.h"
#include "services/sound/sound_service.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace vexo;

namespace {

/// Started by the first sound; it ends with the application, whose audio system it needs.
SoundService* service = nullptr;

SoundService& StartedService()
{
    if (!service) {
        service = new SoundService;
        qAddPostRoutine([] { delete std::exchange(service, nullptr); });
    }
    return *service;
}

/// Sounds lie in "Sound/". Of a path from another machine only the file's name is of use.
std::optional<QString> FindSound(const QString& name)
{
    // Most alarms have no sound, and a thousand may begin in one tick; finding the folder asks the disk.
    if (name.isEmpty())
        return std::nullopt;
    const QString folder = ProgramPath("Sound");
    for (const QString& candidate : {name, GetNameFromNamePath(name)}) {
        const std::optional<QString> path = ResolveInside(folder, candidate);
        if (path && QFileInfo(*path).isFile())
            return path;
    }
    return std::nullopt;
}

}  // namespace

VEXO_EXPORT int AddSound(const char* file, uint32_t key)
try {
    const std::optional<QString> path = FindSound(DecodeText(file));
    if (!path || key == 0 || !QCoreApplication::instance())
        return 0;
    StartedService().Add(*path, key);
    return 1;
} catch (const std::exception&) {
    return -1;
}

VEXO_EXPORT int RemoveSound(uint32_t key)
try {
    return service && service->Remove(key) ? 1 : 0;
} catch (const std::exception&) {
    return -1;
}
