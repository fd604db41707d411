#include "core/platform/streams/byte_stream.h"
#include "core/platform/streams/fiber_pool.h"
#include "tests/support/test_support.h"

#include <sys/socket.h>
#include <time.h>

#include <array>
#include <cfenv>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <thread>

namespace vexo {
namespace {

using namespace std::chrono_literals;

std::pair<ByteStream, ByteStream> SocketPair()
{
    int ends[2] = {-1, -1};
    EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends), 0);
    return {ByteStream(Descriptor(ends[0]), ByteStream::Kind::Socket),
            ByteStream(Descriptor(ends[1]), ByteStream::Kind::Socket)};
}

// A line is taken for empty, without a read, only right after a read that left it empty.
TEST(ByteStream, IsReadUpUntilItsThreadWaitsOrWhileBytesAreLeft)
{
    auto [reading, writing] = SocketPair();
    const WaitLimit limit = {WaitClock::now() + 10s};
    EXPECT_FALSE(reading.IsReadUp()) << "a new stream may hold bytes";
    writing.Write("?", limit);
    EXPECT_EQ(reading.Read(limit), "?");
    EXPECT_TRUE(reading.IsReadUp());

    WaitSignal().WaitUntil(WaitClock::now());
    EXPECT_FALSE(reading.IsReadUp()) << "bytes may have come during the wait";
    EXPECT_TRUE(reading.ReadAvailable().isEmpty());
    EXPECT_TRUE(reading.IsReadUp());

    writing.Write(QByteArray(5000, 'x'), limit);
    EXPECT_EQ(reading.ReadAvailable().size(), 4096);
    EXPECT_FALSE(reading.IsReadUp()) << "a full buffer may have left some";
    EXPECT_EQ(reading.ReadAvailable().size(), 5000 - 4096);
    EXPECT_TRUE(reading.IsReadUp());
}

// As a silent device on one line and a busy one on another, when both lines share a thread.
TEST(FiberPool, AWaitThatDoesNotEndHoldsUpNoOtherTaskOfItsThread)
{
    constexpr int kRounds = 200;
    WaitSignal stop;
    auto [silent, neverWritten] = SocketPair();
    auto [asking, answering] = SocketPair();
    std::atomic<bool> silentWaitEnded = false;
    std::atomic<int> answers = 0;
    std::thread peer([&, &answering = answering] {
        for (int round = 0; round < kRounds; ++round)
            answering.Write(answering.Read({WaitClock::now() + 10s, &stop}), {kNever, &stop});
    });
    {
        FiberPool pool(1);
        pool.Run([&, &silent = silent] {
            EXPECT_TRUE(silent.Read({kNever, &stop}).isEmpty());
            silentWaitEnded = true;
        });
        pool.Run([&, &asking = asking] {
            for (int round = 0; round < kRounds; ++round) {
                asking.Write("?", {kNever, &stop});
                answers += asking.Read({WaitClock::now() + 10s, &stop}) == "?";
            }
        });
        EXPECT_TRUE(WaitFor([&] { return answers == kRounds; }));
        EXPECT_FALSE(silentWaitEnded);
        stop.Raise();
    }
    EXPECT_TRUE(silentWaitEnded);
    peer.join();
}

/// The reads that the calling thread has made, as the system counts them.
long ReadsOfThisThread()
{
    std::ifstream io("/proc/thread-self/io");
    for (std::string name; io >> name;) {
        if (long count = 0; io >> count && name == "syscr:")
            return count;
    }
    ADD_FAILURE() << "the system counts no reads";
    return 0;
}

// A busy thread reads only for its tasks: looking for new tasks between their waits costs nothing.
TEST(FiberPool, AThreadMakesNoReadsOfItsOwnBetweenWaits)
{
    constexpr int kRounds = 200;
    WaitSignal stop;
    auto [asking, answering] = SocketPair();
    std::thread peer([&, &answering = answering] {
        for (int round = 0; round < kRounds; ++round)
            answering.Write(answering.Read({WaitClock::now() + 10s, &stop}), {kNever, &stop});
    });
    std::atomic<long> reads = 0;
    std::atomic<int> answers = 0;
    {
        FiberPool pool(1);
        pool.Run([&, &asking = asking] {
            const long before = ReadsOfThisThread();
            for (int round = 0; round < kRounds; ++round) {
                asking.Write("?", {kNever, &stop});
                answers += asking.Read({WaitClock::now() + 10s, &stop}) == "?";
            }
            reads = ReadsOfThisThread() - before;
        });
    }
    peer.join();
    EXPECT_EQ(answers, kRounds);
    // One for each answer, and those of looking at the count.
    EXPECT_LE(reads, kRounds + 4);
}

double CpuSecondsOfThisThread()
{
    timespec time = {};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// The system gives the number of a closed descriptor to the next one opened, which is another descriptor for
// the wait; and one that a task waited for earlier keeps no hold on the thread once it is ready unread.
TEST(FiberPool, WaitsFollowTheDescriptorsAndNotTheirNumbers)
{
    auto [line, peer] = SocketPair();
    std::atomic<int> checks = 0;
    {
        FiberPool pool(1);
        pool.Run([&, &line = line, &peer = peer] {
            int number = -1;
            {
                WaitSignal closed;
                number = closed.Handle().Number();
                EXPECT_FALSE(closed.WaitUntil(WaitClock::now() + 1ms));
            }
            WaitSignal reopened;
            EXPECT_EQ(reopened.Handle().Number(), number) << "the system gave another number";
            reopened.Raise();
            checks += reopened.WaitUntil(WaitClock::now() + 30s);

            peer.Write("?", {kNever});
            EXPECT_TRUE(WaitUntilReady(line.Handle(), Readiness::ToRead, {kNever}));
            // The byte stays unread while the task waits for something else.
            const double before = CpuSecondsOfThisThread();
            EXPECT_FALSE(WaitSignal().WaitUntil(WaitClock::now() + 200ms));
            EXPECT_LT(CpuSecondsOfThisThread() - before, 0.05) << "the thread kept looking at the line";
            checks += line.ReadAvailable() == "?";
        });
    }
    EXPECT_EQ(checks, 2);
}

TEST(FiberPool, WaitsEndAsOnAThreadOfTheirOwn)
{
    WaitSignal raised;
    raised.Raise();
    WaitSignal quiet;
    std::atomic<int> checks = 0;
    {
        FiberPool pool(2);
        for (int task = 0; task < 6; ++task) {
            pool.Run([&] {
                const Deadline start = WaitClock::now();
                EXPECT_FALSE(quiet.WaitUntil(start + 30ms));
                EXPECT_GE(WaitClock::now() - start, 30ms);
                EXPECT_TRUE(raised.WaitUntil(kNever));
                // A wake ends the wait without making the descriptor ready.
                EXPECT_FALSE(WaitUntilReady(quiet.Handle(), Readiness::ToRead, {kNever, nullptr, &raised}));
                ++checks;
            });
        }
    }
    EXPECT_EQ(checks, 6);
}

// The tasks of a thread that share a stop signal wait on it once, and each of them is let go by it.
TEST(FiberPool, AStopSharedByTasksEndsTheWaitOfEach)
{
    WaitSignal stop;
    std::array<WaitSignal, 4> quiet;
    WaitSignal ready;
    ready.Raise();
    std::atomic<int> stopped = 0;
    std::atomic<int> readyTasks = 0;
    {
        FiberPool pool(1);
        for (WaitSignal& line : quiet) {
            pool.Run([&] {
                stopped += !WaitUntilReady(line.Handle(), Readiness::ToRead, {kNever, &stop});
                // Once stopped, a ready descriptor counts as no reason to go on.
                readyTasks += WaitUntilReady(ready.Handle(), Readiness::ToRead, {kNever, &stop});
            });
        }
        pool.Run([&] { readyTasks += WaitUntilReady(ready.Handle(), Readiness::ToRead, {kNever, &stop}); });
        std::this_thread::sleep_for(20ms);
        EXPECT_EQ(readyTasks, 1);
        stop.Raise();
    }
    EXPECT_EQ(stopped, 4);
    EXPECT_EQ(readyTasks, 1);
}

double Third()
{
    volatile double one = 1;
    volatile double three = 3;
    return one / three;
}

/// A few values that change together, so that the compiler keeps them in registers across `between`.
std::vector<std::uint64_t> Sums(std::uint64_t seed, const std::function<void(int)>& between)
{
    std::vector<std::uint64_t> sums;
    std::uint64_t a = seed, b = 1, c = 2 * seed, d = 3, e = seed * seed, f = 7;
    for (int step = 0; step < 50; ++step) {
        a += b;
        b ^= c;
        c += d * static_cast<std::uint64_t>(step);
        d = e - f;
        e += a;
        f += b + 1;
        between(step);
        sums.push_back(a + b + c + d + e + f);
    }
    return sums;
}

// A switch of stack keeps what a function call keeps: the values that live across a wait, the rounding mode,
// and the frames through which an exception unwinds.
TEST(FiberPool, TasksKeepTheirValuesAndRoundingModeAcrossWaits)
{
    const int rounding[] = {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO};
    std::atomic<int> intact = 0;
    {
        FiberPool pool(1);
        for (int task = 0; task < std::ssize(rounding); ++task) {
            pool.Run([&, task] {
                std::fesetround(rounding[task]);
                const double third = Third();
                bool isIntact = true;
                const auto waits = Sums(static_cast<std::uint64_t>(task), [&](int step) {
                    try {
                        WaitSignal().WaitUntil(WaitClock::now() + std::chrono::microseconds(100 + task));
                        if (step % 10 == task)
                            throw std::runtime_error("thrown after a wait");
                    } catch (const std::runtime_error&) {
                        isIntact = isIntact && step % 10 == task;
                    }
                    isIntact = isIntact && std::fegetround() == rounding[task] && Third() == third;
                });
                intact += isIntact && waits == Sums(static_cast<std::uint64_t>(task), [](int) {});
                std::fesetround(FE_TONEAREST);
            });
        }
    }
    EXPECT_EQ(intact, std::ssize(rounding));
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
}

}  // namespace
}  // namespace vexo
