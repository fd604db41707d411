// Records what the sound library plays from the null sink of a private PulseAudio server.

#include "core/dialogelements/controls.h"
#include "core/engine/run_engine.h"
#include "core/engine/win_app.h"
#include "core/model/project.h"
#include "core/platform/paths.h"
#include "tests/support/test_support.h"

#include <QProcess>

#include <complex>
#include <numbers>

namespace vexo {
namespace {

constexpr int kRate = 22050;
constexpr int kBeepPitch = 1000;
constexpr int kUrgentPitch = 1400;

class Recording : public testing::Test
{
protected:
    void SetUp() override
    {
        const QString socket = m_folder.filePath("pulse");
        qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
        m_server.start("pulseaudio", {"-n", "--exit-idle-time=-1", "-L", "module-null-sink sink_name=plant",
                                      "-L", "module-native-protocol-unix auth-anonymous=1 socket=" + socket});
        ASSERT_TRUE(WaitFor([&] { return QFile::exists(socket); }));
        m_recorder.start("parec", {"--device=plant.monitor", "--format=s16le", "--channels=1",
                                   "--latency-msec=50", "--rate=" + QString::number(kRate)});
    }

    void TearDown() override
    {
        for (QProcess* process : {&m_recorder, &m_server}) {
            process->terminate();
            process->waitForFinished();
        }
    }

    /// The pitches of our sounds in two seconds of the recording, after a second for a change to settle.
    std::vector<int> Listen()
    {
        constexpr qint64 kBytesPerSecond = kRate * sizeof(int16_t);
        m_recorder.skip(m_recorder.bytesAvailable() & ~1);
        EXPECT_TRUE(WaitFor([&] { return m_recorder.bytesAvailable() >= 3 * kBytesPerSecond; }));
        m_recorder.skip(kBytesPerSecond);
        const QByteArray bytes = m_recorder.read(2 * kBytesPerSecond);
        const std::span samples(reinterpret_cast<const int16_t*>(bytes.constData()), bytes.size() / 2);

        std::vector<int> pitches{kBeepPitch, kUrgentPitch};
        std::erase_if(pitches, [&](int pitch) { return !Holds(samples, pitch); });
        return pitches;
    }

private:
    static bool Holds(std::span<const int16_t> samples, int pitch)
    {
        constexpr size_t kWindow = kRate / 20;
        constexpr double kLoud = 3000;
        std::complex<double> sum;
        for (size_t i = 0; i < samples.size(); ++i) {
            if (i % kWindow == 0)
                sum = 0;
            sum +=
                std::polar(1.0, 2 * std::numbers::pi * pitch * i / kRate) * static_cast<double>(samples[i]);
            if (std::abs(sum) / kWindow > kLoud)
                return true;
        }
        return false;
    }

    QTemporaryDir m_folder;
    QProcess m_server;
    QProcess m_recorder;
};

TEST_F(Recording, EachSoundLoopsUntilItsLastKeyIsRemoved)
{
    using Pitches = std::vector<int>;
    const CTonquevardeDll sound(SharedLibrary::PathOf(GetProgramFolder(), "Tonquevarde"));
    EXPECT_EQ(Listen(), Pitches{});

    sound.AddSound("beep.wav", 1);
    sound.AddSound("beep.wav", 2);
    sound.AddSound("urgent.wav", 3);
    EXPECT_EQ(Listen(), (Pitches{kBeepPitch, kUrgentPitch}));

    sound.RemoveSound(1);
    sound.RemoveSound(3);
    EXPECT_EQ(Listen(), Pitches{kBeepPitch});

    sound.RemoveSound(CTonquevardeDll::kAllSounds);
    EXPECT_EQ(Listen(), Pitches{});
}

TEST_F(Recording, TheSoundOfAnElementEndsWithItsAlarm)
{
    const ScratchProgramFolder folder;
    CVexoWinApp app;
    RunEngine engine(app, {});
    engine.SetProject(std::make_unique<CProjectObj>());
    CProjectObj& project = *engine.GetProject();
    project.AddVariable_Analog(std::make_unique<CVariableObj>("Level"));
    CDiagramEntity* field =
        project.AddViewer({400, 300})->GetEntityContainer().Add(std::make_unique<CDiagramEdit>());
    field->SetVariable("Level");
    field->SetAlarmEnable(true);
    field->SetAlarmSoundFile("beep.wav");
    engine.StartRunning();

    engine.SetVariableValue_Analog("Level", field->GetAlarmHigh());
    EXPECT_EQ(Listen(), std::vector{kBeepPitch});
    engine.SetVariableValue_Analog("Level", field->GetAlarmHigh() - 1);
    EXPECT_TRUE(Listen().empty());
}

}  // namespace
}  // namespace vexo
