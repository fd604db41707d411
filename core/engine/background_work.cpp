#include "core/engine/background_work.h"

#include <QThreadPool>

namespace vexo {
namespace {

/// Enough that a long export holds up neither a report nor a search.
constexpr int kThreads = 4;

/// Not the global pool: painting waits for that one.
struct Workers : QThreadPool {
    Workers() { setMaxThreadCount(kThreads); }
};

QThreadPool& Pool()
{
    static Workers workers;
    return workers;
}

}  // namespace

void PostToBackground(std::function<void()> work)
{
    Pool().start(std::move(work));
}

void FinishBackgroundWork()
{
    Pool().waitForDone();
}

}  // namespace vexo
