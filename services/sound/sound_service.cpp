#include "services/sound/sound_service.h"

#include "services/sound/sound_player.h"

namespace vexo {

SoundService::SoundService()
    : m_player(new SoundPlayer)
{
    m_player->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_player, &QObject::deleteLater);
    m_thread.setObjectName("alarm sounds");
    m_thread.start();
}

SoundService::~SoundService()
{
    m_thread.quit();
    m_thread.wait();
}

void SoundService::Add(const QString& path, uint32_t key)
{
    if (std::exchange(m_fileOfKey[key], path) != path)
        Publish();
}

bool SoundService::Remove(uint32_t key)
{
    const bool removed = key == 0 ? !std::exchange(m_fileOfKey, {}).isEmpty() : m_fileOfKey.remove(key);
    if (removed)
        Publish();
    return removed;
}

void SoundService::Publish()
{
    m_player->Offer(QSet<QString>(m_fileOfKey.cbegin(), m_fileOfKey.cend()));
}

}  // namespace vexo
