#pragma once

#include <QHash>
#include <QThread>

#include <cstdint>

namespace vexo {

class SoundPlayer;

/// Knows which key wants which file. A thread of its own plays them, so that neither a slow audio system
/// holds up the scan nor a busy window interrupts an alarm. Keys with the same file share one voice.
class SoundService
{
public:
    SoundService();
    ~SoundService();

    void Add(const QString& path, uint32_t key);
    /// Key 0 removes all. Tells whether there was anything to remove.
    bool Remove(uint32_t key);

private:
    void Publish();

    QHash<uint32_t, QString> m_fileOfKey;
    QThread m_thread;
    SoundPlayer* m_player;  ///< deleted by the thread as it ends
};

}  // namespace vexo
