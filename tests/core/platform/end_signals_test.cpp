#include "core/platform/end_signals.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <csignal>
#include <gtest/gtest.h>

namespace vexo {
namespace {

volatile std::sig_atomic_t g_earlierHandlerRan = 0;

void EarlierHandler(int)
{
    g_earlierHandlerRan = 1;
}

/// Raises the signals, and returns those that reached the event loop once `expected` of them have.
QList<int> Reported(const EndSignals& ending, const std::initializer_list<int>& sent, qsizetype expected)
{
    QList<int> received;
    const auto connection =
        QObject::connect(&ending, &EndSignals::Received, [&](int number) { received << number; });
    for (const int number : sent)
        std::raise(number);
    QElapsedTimer waited;
    waited.start();
    while (received.size() < expected && waited.elapsed() < 10'000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QCoreApplication::processEvents();
    QObject::disconnect(connection);
    return received;
}

TEST(EndSignals, ReportsEachEndingSignalOnTheMainThreadAndGivesTheHandlingBack)
{
    const auto usual = std::signal(SIGTERM, EarlierHandler);
    {
        const EndSignals ending;
        // A second signal while the first is being handled must not end the program either.
        EXPECT_EQ(Reported(ending, {SIGTERM, SIGTERM, SIGHUP, SIGINT}, 4),
                  (QList<int>{SIGTERM, SIGTERM, SIGHUP, SIGINT}));
        EXPECT_EQ(g_earlierHandlerRan, 0);
    }
    std::raise(SIGTERM);
    EXPECT_EQ(g_earlierHandlerRan, 1);
    std::signal(SIGTERM, usual);
}

TEST(EndSignals, LeavesASignalIgnoredThatWasIgnored)
{
    // As a program started with nohup finds SIGHUP.
    const auto usual = std::signal(SIGHUP, SIG_IGN);
    {
        const EndSignals ending;
        EXPECT_EQ(Reported(ending, {SIGHUP, SIGTERM}, 1), QList<int>{SIGTERM});
    }
    std::raise(SIGHUP);  // still ignored, or the tests end here
    std::signal(SIGHUP, usual);
}

}  // namespace
}  // namespace vexo
