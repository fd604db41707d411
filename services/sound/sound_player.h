#pragma once

#include <QObject>
#include <QSet>
#include <QString>

#include <map>
#include <memory>
#include <mutex>
#include <optional>

class QMediaDevices;
class QSoundEffect;

namespace vexo {

/// Loops a set of WAV files together on the default audio output, or keeps silent while there is none.
class SoundPlayer : public QObject
{
    Q_OBJECT

public:
    SoundPlayer();
    ~SoundPlayer() override;

    /// From any thread: the player's own thread will sound these files, or a later offer.
    void Offer(const QSet<QString>& files);

private:
    Q_INVOKABLE void TakeOffer();
    /// Starts the files that are new and stops those that are no longer named.
    void SetFiles(const QSet<QString>& files);
    void Update();

    /// The offer goes through this lock rather than inside the queued call, whose hand-over to the thread
    /// happens under locks inside Qt that the thread sanitizer cannot see.
    std::mutex m_offerLock;
    std::optional<QSet<QString>> m_offer;
    QSet<QString> m_files;
    std::unique_ptr<QMediaDevices> m_devices;
    std::map<QString, std::unique_ptr<QSoundEffect>> m_effects;
};

}  // namespace vexo
