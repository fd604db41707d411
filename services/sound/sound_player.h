#pragma once

#include <QObject>
#include <QSet>
#include <QString>

#include <map>
#include <memory>

class QMediaDevices;
class QSoundEffect;

namespace vexo {

/// Loops a set of WAV files together on the default audio output, or keeps silent while there is none.
class SoundPlayer : public QObject
{
public:
    SoundPlayer();
    ~SoundPlayer() override;

    /// Starts the files that are new and stops those that are no longer named.
    void SetFiles(const QSet<QString>& files);

private:
    void Update();

    QSet<QString> m_files;
    std::unique_ptr<QMediaDevices> m_devices;
    std::map<QString, std::unique_ptr<QSoundEffect>> m_effects;
};

}  // namespace vexo
