#pragma once

#include "core/platform/shared_library.h"

#include <cstdint>

namespace vexo {

/// The binding of the sound library. Without the library, alarms are silent and both calls answer -1.
class CTonquevardeDll
{
public:
    /// The key that stands for every sound.
    static constexpr uint32_t kAllSounds = 0;

    /// Loads nothing.
    CTonquevardeDll() = default;
    /// `path` is usually `SharedLibrary::PathOf(GetProgramFolder(), "Tonquevarde")`.
    explicit CTonquevardeDll(const QString& path);
    /// Stops every sound.
    ~CTonquevardeDll();
    Q_DISABLE_COPY_MOVE(CTonquevardeDll)

    /// Repeats a WAV file of the folder "Sound/" until its key is removed; 0 when there is no such file.
    int AddSound(const QString& file, uint32_t key) const;
    /// 1 when the key had a sound.
    int RemoveSound(uint32_t key) const;

private:
    int (*m_addSound)(const char* file, uint32_t key) = nullptr;
    int (*m_removeSound)(uint32_t key) = nullptr;
};

}  // namespace vexo
