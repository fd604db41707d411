#pragma once

#include "core/platform/streams/wait_signal.h"

#include <atomic>
#include <thread>

namespace vexo {

/// Connections from 127.0.0.1 that never send anything and dial again as soon as the far end closes them,
/// on a thread of their own. They end when it is destroyed, and by themselves after so many dials or so
/// much time, whichever comes first.
class RedialingFlood
{
public:
    static constexpr int kMaxDials = 200'000;
    static constexpr std::chrono::seconds kMaxTime{60};

    RedialingFlood(int port, int connections, int maxDials = kMaxDials);
    ~RedialingFlood();
    Q_DISABLE_COPY_MOVE(RedialingFlood)

    /// How many connections it has opened, the first ones too.
    int Dials() const { return m_dials; }

private:
    void Run(int port, int connections, int maxDials);

    WaitSignal m_stop;
    std::atomic<int> m_dials = 0;
    std::thread m_thread;
};

}  // namespace vexo
