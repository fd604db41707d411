#include "package/format/interruption.h"

#include "package/format/package.h"

#include <csignal>

namespace vexo {

namespace {

volatile std::sig_atomic_t interrupted = 0;

}  // namespace

void CatchInterruptions()
{
    for (const int number : {SIGTERM, SIGINT, SIGHUP, SIGPIPE})
        std::signal(number, [](int) { interrupted = 1; });
}

void ThrowIfInterrupted()
{
    if (interrupted)
        throw PackageError{PackageError::Kind::Interrupted, {}};
}

}  // namespace vexo
