#include "core/platform/streams/byte_stream.h"
#include "core/platform/streams/fiber_pool.h"
#include "tests/support/test_support.h"

#include <sys/socket.h>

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

}  // namespace
}  // namespace vexo
