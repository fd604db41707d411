#include "core/engine/sound_dll.h"
#include "core/platform/paths.h"
#include "tests/support/test_support.h"

namespace vexo {
namespace {

TEST(Sound, KeepsTrackOfKeysWithoutAnAudioDevice)
{
    qputenv("PULSE_SERVER", "unix:/nonexistent");
    const ScratchProgramFolder folder;
    folder.Write("Sound/damaged.wav", "RIFF");
    folder.Write("outside.wav", "RIFF");
    const CTonquevardeDll sound(SharedLibrary::PathOf(GetProgramFolder(), "Tonquevarde"));

    const struct {
        const char* file;
        int result;
    } cases[] = {{"beep.wav", 1},      {"SIREN.WAV", 1}, {R"(C:\Plant\Sound\chime.wav)", 1},
                 {"damaged.wav", 1},   {"", 0},          {"missing.wav", 0},
                 {"../outside.wav", 0}};
    uint32_t key = 0;
    for (const auto& c : cases)
        EXPECT_EQ(sound.AddSound(c.file, ++key), c.result) << c.file;

    EXPECT_EQ(sound.RemoveSound(1), 1);
    EXPECT_EQ(sound.RemoveSound(1), 0);
    EXPECT_EQ(sound.RemoveSound(CTonquevardeDll::kAllSounds), 1);
    EXPECT_EQ(sound.RemoveSound(2), 0);
}

TEST(Sound, AMissingLibraryIsSilent)
{
    const ScriptedPrompter prompter;
    const CTonquevardeDll sound("/nonexistent/libTonquevarde.so");
    EXPECT_EQ(sound.AddSound("beep.wav", 1), -1);
    EXPECT_EQ(sound.RemoveSound(1), -1);
    EXPECT_TRUE(prompter.messages.empty());
}

}  // namespace
}  // namespace vexo
