#include "core/elements/texts/data_box.h"
#include "core/engine/action_runner.h"
#include "core/engine/task_file.h"
#include "tests/core/device/device_fixtures.h"
#include "tests/core/engine/plant_fixture.h"

#include <QDeadlineTimer>

namespace vexo {
namespace {

class Commands : public Plant
{
protected:
    void SetUp() override { ASSERT_TRUE(StartLinked()); }

    static bool Succeeds(const std::shared_ptr<CAction>& action)
    {
        EXPECT_TRUE(WaitFor([&] { return action->IsExecuteEnd(); }));
        return action->GetExecuteResult();
    }
    int Setpoint() { return simulator.Controller().Get(modbus::Table::HoldingRegisters, kMemoryBase + 1); }
};

TEST_F(Commands, WriteToTheControllerAndLogTheTrueResult)
{
    EXPECT_TRUE(Succeeds(Push(ActionType::SingleControl, "Pump", "1")));
    EXPECT_EQ(PumpCoil(), 1);
    EXPECT_TRUE(Succeeds(Push(ActionType::SetUp, "Setpoint", "-250")));
    EXPECT_EQ(Setpoint(), -250);

    simulator.SetPowered(false);
    EXPECT_FALSE(Succeeds(Push(ActionType::SingleControl, "Pump", "0")));
    EXPECT_EQ(events.filter("action"),
              QStringList({"The action [Pump] is succeed!", "The action [Setpoint] is succeed!",
                           "The action [Pump] is failed!"}));
}

TEST_F(Commands, EndAtOnceWhenNothingIsSent)
{
    const struct {
        ActionType type;
        const char* target;
        const char* value;
        bool succeeds;
    } cases[] = {
        {ActionType::SingleControl, "Batch", "12.5", true},
        {ActionType::SetUp, "Unknown", "1", false},
        {ActionType::SetUp, "Orphan", "1", false},
        {ActionType::Regulation, "Setpoint", "high", false},
        {ActionType::Task, "Missing", "", false},
    };
    for (const auto& c : cases) {
        const auto action = Push(c.type, c.target, c.value);
        EXPECT_TRUE(action->IsExecuteEnd()) << c.target;
        EXPECT_EQ(action->GetExecuteResult(), c.succeeds) << c.target;
    }
    EXPECT_EQ(engine.GetVariableValue("Batch"), 12.5);
    EXPECT_EQ(engine.GetVariableValue("Orphan"), 0);
}

TEST_F(Commands, SendNothingToADeviceThatIsNotInUse)
{
    engine.StopRunning();
    device->SetUse(false);
    const auto requests = std::make_shared<std::atomic<int>>(0);
    simulator.Observe([requests](const modbus::Frame&) { ++*requests; });
    engine.StartRunning();
    const auto write = Push(ActionType::SingleControl, "Pump", "1");
    EXPECT_TRUE(write->IsExecuteEnd());
    EXPECT_FALSE(write->GetExecuteResult());
    EXPECT_EQ(engine.GetBlockParam(4, 1, 2, device->GetOnlyOneID()), nullptr);
    EXPECT_EQ(engine.GetParamPassword(device->GetOnlyOneID()), nullptr);
    EXPECT_FALSE(WaitFor([&] { return *requests > 0; }, 300));
    EXPECT_EQ(PumpCoil(), 0);
    engine.StopRunning();
}

TEST_F(Commands, NeedThePermission)
{
    folder.Write("Start.tsk", "Pump;1");
    engine.SetWritePermission([] { return false; });
    EXPECT_FALSE(Succeeds(Push(ActionType::SingleControl, "Pump", "1")));
    EXPECT_FALSE(Succeeds(Push(ActionType::Task, "Start")));
    EXPECT_FALSE(Succeeds(Push(ActionType::SetUp, "Batch", "1")));
    EXPECT_EQ(engine.SetBlockParam(0, 0, 0, device->GetOnlyOneID(), "5"), nullptr);

    // Reading is allowed, and its reply comes after any write that was sent.
    EXPECT_TRUE(Succeeds(engine.GetParamPassword(device->GetOnlyOneID())));
    EXPECT_EQ(PumpCoil(), 0);
    EXPECT_EQ(engine.GetVariableValue("Batch"), 0);
}

TEST_F(Commands, RunTasksAndSucceedOnlyWhenEveryLineDoes)
{
    folder.Write("Project/Task/Fill.tsk", "Pump;1\r\n\r\nSetpoint;80\r\nBatch;3\r\n");
    folder.Write("Project/Task/Twice.tsk", "Setpoint;1");
    folder.Write("Twice.tsk", "Setpoint;2");
    folder.Write("Typo.tsk", "Pmup;0\nSetpoint;3");
    folder.Write("TooLarge.tsk", "Setpoint;4\nSetpoint;70000");
    folder.Write("Project/Outside.tsk", "Setpoint;5");
    EXPECT_EQ(GetTaskNameArray(), QStringList({"Fill", "TooLarge", "Twice", "Typo"}));

    const struct {
        QString task;
        bool succeeds;
        int setpoint;
    } cases[] = {
        {"Fill", true, 80},     {"Twice", true, 2},        {"Typo", false, 3},
        {"TooLarge", false, 4}, {"..\\Outside", false, 4}, {folder.Path("Project/Outside"), false, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Succeeds(Push(ActionType::Task, c.task)), c.succeeds) << c.task;
        EXPECT_EQ(Setpoint(), c.setpoint) << c.task;
    }
    EXPECT_EQ(PumpCoil(), 1);
    EXPECT_EQ(engine.GetVariableValue("Batch"), 3);
}

TEST_F(Commands, RunATaskToASlowControllerLineByLineEachInItsOwnTime)
{
    // Each write takes 300 ms: the third would have waited 600 ms for its turn, too long to be sent at all.
    folder.Write("Project/Task/Fill.tsk", "Pump;1\r\nSetpoint;80\r\nLevel;7\r\nBatch;3\r\n");
    simulator.SetReplyPause(std::chrono::milliseconds(300));
    EXPECT_TRUE(Succeeds(Push(ActionType::Task, "Fill")));
    EXPECT_EQ(PumpCoil(), 1);
    EXPECT_EQ(Setpoint(), 80);
    EXPECT_EQ(simulator.Controller().Get(modbus::Table::HoldingRegisters, kMemoryBase), 7);
    EXPECT_EQ(engine.GetVariableValue("Batch"), 3);
    EXPECT_EQ(events.filter("action"), QStringList("The action [Fill] is succeed!"));
}

TEST_F(Commands, BringRepliesToTheirRequesterAndOutliveAStop)
{
    const QString id = device->GetOnlyOneID();
    simulator.Controller().SetParameter(4, 1, 2, "77");
    const auto read = engine.GetBlockParam(4, 1, 2, id);
    ASSERT_TRUE(read);
    EXPECT_TRUE(Succeeds(read));
    EXPECT_EQ(read->GetBlockParamData().Data().toByteArray(), "77");
    EXPECT_TRUE(events.contains("The action [GetBlockParam: B005,3] is succeed!"));
    EXPECT_EQ(engine.GetBlockParam(4, 1, 2, "unknown"), nullptr);

    const auto pending = engine.GetParamPassword(id);
    engine.SetProject(nullptr);
    EXPECT_TRUE(pending->IsExecuteEnd());
    EXPECT_FALSE(pending->GetExecuteResult());
}

TEST_F(Commands, AskEveryDeviceInUseForItsPasswordWithoutAnAction)
{
    std::mutex mutex;
    std::vector<int> asked;
    simulator.Observe([&](const modbus::Frame& request) {
        if (request.function == modbus::Function::GetPassword) {
            const std::scoped_lock lock(mutex);
            asked.push_back(request.station);
        }
    });
    AddDevice("Spare", 7).SetUse(false);
    engine.SetAllDeviceReadPasswordToLinquevard();
    const auto askedSoFar = [&] {
        const std::scoped_lock lock(mutex);
        return asked;
    };
    ASSERT_TRUE(WaitFor([&] { return !askedSoFar().empty(); }));
    EXPECT_FALSE(WaitFor([&] { return askedSoFar().size() > 1; }, 500)) << "the spare device is not asked";
    EXPECT_EQ(askedSoFar(), std::vector{device->GetAddress()});
    EXPECT_FALSE(std::ranges::any_of(events, [](const QString& event) {
        return event.contains("GetPassword");
    })) << "no action reports a result";
}

TEST_F(Commands, TakeOneReplyEachAndNoneAfterTheirTimeOut)
{
    ManualClock clock;
    std::vector<CAction*> ended;
    ActionRunner runner(*project, app.Comm(), [&](CAction& action) { ended.push_back(&action); });
    const auto send = [&] {
        const auto action = std::make_shared<CAction>();
        action->SetExecuteParams(device->GetCommunicationParameter(), "Set,Q");
        runner.AddActionToWaitArray(action);
        return action;
    };
    SHAREMEMORYDATA reply = RecordFor(*device, RecordKind::CommandReply);
    reply.SetCommand("SET,Q");
    reply.result = 1;

    const auto first = send();
    const auto second = send();
    runner.UpdateActionData(reply);
    clock.Advance(1999);
    runner.Scan_Action();
    EXPECT_EQ(ended, std::vector({first.get()}));

    clock.Advance(1);
    runner.Scan_Action();
    runner.UpdateActionData(reply);
    EXPECT_EQ(ended, std::vector({first.get(), second.get()}));
    EXPECT_TRUE(first->GetExecuteResult());
    EXPECT_FALSE(second->GetExecuteResult());
    EXPECT_EQ(second.use_count(), 1);
}

TEST_F(Commands, TakeNoLateReplyForThatOfTheSameWriteSentAgain)
{
    app.holdsRecords = true;
    const auto first = Push(ActionType::SingleControl, "Pump", "1");
    ASSERT_TRUE(WaitFor([&] { return PumpCoil() == 1 && first->IsExecuteEnd(); }));
    EXPECT_FALSE(first->GetExecuteResult());

    simulator.SetPowered(false);
    const auto second = Push(ActionType::SingleControl, "Pump", "1");
    app.holdsRecords = false;
    EXPECT_FALSE(Succeeds(second));
}

enum class Polls { None, Slowly, FlatOut };
constexpr int kSilent = -1;

/// A write to the pump's coil, and what the operator should hear of it.
struct SlowWrite {
    const char* name;
    int timeoutMs;
    int replyPauseMs;
    Polls polls;
    bool isReportedDone;
    bool reachesController;
};

/// The operator may only be told "failed" of a write that the controller never gets, or that it does not
/// answer within its time-out; and "succeed" of one that it has confirmed.
class WritesToASlowController : public Plant, public testing::WithParamInterface<SlowWrite>
{
protected:
    WritesToASlowController()
    {
        DEVICEPARAM params = device->GetParams();
        params.timeout = GetParam().timeoutMs;
        params.specifiedSpeed = GetParam().polls != Polls::FlatOut;
        device->SetParams(params);
        if (GetParam().polls != Polls::None)
            Place<CDrawDatabox>("Level");
        if (GetParam().replyPauseMs == kSilent)
            simulator.InjectFault(Fault::Silence);
        else
            simulator.SetReplyPause(std::chrono::milliseconds(GetParam().replyPauseMs));
        simulator.Observe([writes = m_writes, reads = m_reads](const modbus::Frame& request) {
            ++*(request.function == modbus::Function::WriteCoil ? writes : reads);
        });
        QObject::connect(&engine, &RunEngine::EventShown, [this](const QString& text) {
            if (text.startsWith("The action"))
                repliesWhenReported = app.commandReplies;
        });
        engine.StartRunning();
    }

    int Writes() const { return *m_writes; }
    /// Waits for a read to begin, so that its slow reply holds up what comes after it.
    [[nodiscard]] bool ReadHasJustBegun()
    {
        const int before = *m_reads;
        return WaitFor([&] { return *m_reads > before; });
    }

    int repliesWhenReported = -1;

private:
    std::shared_ptr<std::atomic<int>> m_writes = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<std::atomic<int>> m_reads = std::make_shared<std::atomic<int>>(0);
};

TEST_P(WritesToASlowController, AreReportedDoneOnlyIfConfirmedAndFailedOnlyIfNotCarriedOutLater)
{
    const SlowWrite& row = GetParam();
    if (row.polls == Polls::Slowly) {
        ASSERT_TRUE(ReadHasJustBegun());
    }

    // Until then the old rules could still have sent a write that was held back.
    const QDeadlineTimer settled(ActionRunner::kTimeoutMs + 500);
    const auto action = Push(ActionType::SingleControl, "Pump", "1");
    ASSERT_TRUE(WaitFor([&] { return action->IsExecuteEnd(); }));
    EXPECT_EQ(repliesWhenReported, 1) << "the library tells the end before the engine gives up";
    ASSERT_TRUE(WaitFor([&] { return settled.hasExpired(); }));

    const QString result = row.isReportedDone ? "succeed" : "failed";
    EXPECT_EQ(events.filter("action"), QStringList("The action [Pump] is " + result + "!"));
    EXPECT_EQ(Writes(), row.reachesController ? 1 : 0) << "sent once or never, however long it waits";
    EXPECT_EQ(PumpCoil(), row.reachesController ? 1 : 0);
}

// A controller that carries out a write but does not answer in time is the one case of "failed" that may have
// been obeyed. The polled value tells, and the operator's guide says so.
const SlowWrite kSlowWrites[] = {
    {"AnswersAtOnce", 1500, 0, Polls::None, true, true},
    {"AnswersLateWithinItsTimeOut", 1500, 1000, Polls::None, true, true},
    {"NeverAnswers", 1000, kSilent, Polls::None, false, true},
    {"AnswersAtOnceWhileItsBlocksArePolledFlatOut", 1500, 0, Polls::FlatOut, true, true},
    {"AnswersLateWhileTheLineIsBusyWithAPoll", 1500, 1400, Polls::Slowly, false, false},
    {"HasALongerTimeOutThanAnActionAndAnswersBeforeItEnds", 3000, 1700, Polls::None, true, true},
    {"HasALongerTimeOutThanAnActionAndAnswersAfterItEnds", 3000, 2500, Polls::None, false, true},
};
INSTANTIATE_TEST_SUITE_P(Each, WritesToASlowController, testing::ValuesIn(kSlowWrites),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vexo
