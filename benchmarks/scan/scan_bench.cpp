// One tick of the engine on a large plant. The records are made here; the history is the real one.

#include "benchmarks/support/large_plant.h"
#include "benchmarks/support/measure.h"
#include "core/engine/run_engine.h"
#include "core/engine/win_app.h"
#include "core/model/project.h"
#include "core/platform/paths.h"
#include "core/platform/text.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstring>
#include <thread>

namespace vexo {
namespace {

constexpr int kDevices = 250;
constexpr int kTicks = 41;
/// One element in so many has an alarm, and another an action that follows its variable.
constexpr int kElementsPerAlarm = 10;

/// Delivers prepared records in place of the communication library.
class RecordFeed : public CVexoWinApp
{
public:
    /// The next tick gets a reply for every block, with `value` in each register.
    void Prepare(const CProjectObj& project, char value)
    {
        for (const auto& device : project.GetDeviceObjs()) {
            for (int block = 0; block < device->GetCommandCount(); ++block) {
                SHAREMEMORYDATA& record = m_records.emplace_back();
                record.address = device->GetAddress();
                record.SetLink(device->GetRecordLink());
                record.SetCommand(EncodeText(device->GetCommand(block)));
                record.SetData(
                    QByteArray(1, '\0').append(value).repeated(device->GetDatas()[block].GetData().count));
            }
        }
    }

    void CommStart() override {}
    int GetRealtimeData(char* buffer) override
    {
        const SHAREMEMORYHEAD head{static_cast<int32_t>(m_records.size())};
        std::memcpy(buffer, &head, sizeof head);
        std::memcpy(buffer + sizeof head, m_records.data(), m_records.size() * sizeof(SHAREMEMORYDATA));
        m_records.clear();
        return head.count;
    }

private:
    std::vector<SHAREMEMORYDATA> m_records;
};

void EnableAlarmsAndActions(const CProjectObj& project)
{
    int count = 0;
    project.ForEachElement([&](CDiagramEntity& element) {
        const int place = count++ % kElementsPerAlarm;
        if (place == 0) {
            element.SetAlarmEnable(true);
            element.SetAlarmRange(0, kTicks / 2);
        } else if (place == 1) {
            element.SetActionEnable(ActionSlot::Press, true);
            element.GetAction_Real(ActionSlot::Press).SetActionType(ActionType::SetUp);
            element.GetAction_Real(ActionSlot::Press).SetActionVariant(element.GetVariable());
        }
    });
}

struct Figures {
    double busyMs = 0;
    double idleMs = 0;
    /// Every block answers with the bytes it had.
    double steadyMs = 0;
    double firstMs = 0;
};

Figures Measure(int devices)
{
    RecordFeed app;
    RunEngine engine(app, {});
    engine.SetProject(std::make_unique<CProjectObj>());
    CProjectObj& project = *engine.GetProject();
    BuildLargePlant(project, devices);
    EnableAlarmsAndActions(project);
    engine.StartRunning();

    const auto tickWith = [&](char value) {
        // As in a station; without the pause a small plant would stay in the processor's cache.
        std::this_thread::sleep_for(std::chrono::milliseconds(RunEngine::Options().scanPeriodMs));
        app.Prepare(project, value);
        const double ms = MeasureMs([&] { engine.Scan(); });
        if (project.GetAnalogVarObjs().back()->GetRealtimeValue() != value)
            qFatal("The records do not reach the variables");
        return ms;
    };
    std::vector<double> busy;
    for (char tick = 1; tick <= kTicks; ++tick)
        busy.push_back(tickWith(tick));
    std::vector<double> steady;
    for (int tick = 0; tick < kTicks; ++tick)
        steady.push_back(tickWith(kTicks));
    return {Percentile(busy, 0.5), MeasureMedianMs(kTicks, [&] { engine.Scan(); }), Percentile(steady, 0.5),
            busy.front()};
}

}  // namespace
}  // namespace vexo

int main(int argc, char* argv[])
{
    using namespace vexo;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);

    const QTemporaryDir folder;
    const QString built = QApplication::applicationDirPath() + "/../bin";
    for (const char* library : {"Database", "Linquevard", "Tonquevarde"})
        QFile::link(SharedLibrary::PathOf(built, library), SharedLibrary::PathOf(folder.path(), library));
    SetProgramFolder(folder.path());

    const Figures small = Measure(kDevices / 10);
    const Figures large = Measure(kDevices);
    Report("scan_ms", large.busyMs);
    Report("scan_idle_ms", large.idleMs);
    Report("scan_steady_ms", large.steadyMs);
    Report("scan_first_ms", large.firstMs);
    Report("scan_tenth_ms", small.busyMs);
    Report("scan_growth", large.busyMs / small.busyMs);
}
