#include "core/engine/sound_dll.h"

#include "core/platform/text.h"

namespace vexo {

CTonquevardeDll::CTonquevardeDll(const QString& path)
{
    SharedLibrary library;
    library.Load(path);
    m_addSound = library.Resolve<int(const char*, uint32_t)>("AddSound");
    m_removeSound = library.Resolve<int(uint32_t)>("RemoveSound");
}

CTonquevardeDll::~CTonquevardeDll()
{
    RemoveSound(kAllSounds);
}

int CTonquevardeDll::AddSound(const QString& file, uint32_t key) const
{
    return m_addSound ? m_addSound(EncodeText(file).constData(), key) : -1;
}

int CTonquevardeDll::RemoveSound(uint32_t key) const
{
    return m_removeSound ? m_removeSound(key) : -1;
}

}  // namespace vexo
