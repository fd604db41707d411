#include "services/sound/sound_player.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace vexo {

SoundPlayer::SoundPlayer() = default;
SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::Offer(const QSet<QString>& files)
{
    {
        const std::lock_guard lock(m_offerLock);
        m_offer = files;
    }
    QMetaObject::invokeMethod(this, "TakeOffer", Qt::QueuedConnection);
}

void SoundPlayer::TakeOffer()
{
    std::optional<QSet<QString>> offer;
    {
        const std::lock_guard lock(m_offerLock);
        offer.swap(m_offer);
    }
    if (offer)
        SetFiles(*offer);
}

void SoundPlayer::SetFiles(const QSet<QString>& files)
{
    m_files = files;
    if (!m_devices) {
        // A loudspeaker that is plugged in during an alarm must sound it.
        m_devices = std::make_unique<QMediaDevices>();
        connect(m_devices.get(), &QMediaDevices::audioOutputsChanged, this, [this] {
            m_effects.clear();
            Update();
        });
    }
    Update();
}

void SoundPlayer::Update()
{
    std::erase_if(m_effects, [this](const auto& entry) { return !m_files.contains(entry.first); });
    if (QMediaDevices::audioOutputs().isEmpty())
        return;
    for (const QString& file : std::as_const(m_files)) {
        std::unique_ptr<QSoundEffect>& effect = m_effects[file];
        if (effect)
            continue;
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(file));
        effect->setLoopCount(QSoundEffect::Infinite);
        effect->play();
    }
}

}  // namespace vexo
