#pragma once

#include "core/net/modbus/frame.h"
#include "core/platform/streams/wait_signal.h"

#include <map>
#include <vector>

namespace vexo::comm {

/// The requests on one line that have not been answered, for the framings without a transaction number.
///
/// There a late reply looks just like the answer to the next request with the same function. But a station
/// answers in order: once it has answered some request, no reply to an earlier one can follow. So before a
/// function that is still owed is used again, a probe with another function settles the account.
class OwedReplies
{
public:
    /// Notes a request that is being sent. After `forgetAt` its reply is no longer feared.
    void Add(const modbus::Frame& request, Deadline forgetAt);
    /// Credits a frame to the oldest request that it could answer. True when that is the latest one.
    bool Settle(const modbus::Frame& reply);

    /// Whether the answer to the request could not be told from a reply that is still owed.
    bool IsAmbiguous(const modbus::Frame& request, Deadline now);
    /// A harmless read whose answer, even a refusal, settles as much as possible.
    modbus::Frame ProbeFor(std::uint8_t station);

private:
    struct Debt {
        modbus::Function function;
        Deadline forgetAt;
    };

    std::map<std::uint8_t, std::vector<Debt>> m_debts;
};

}  // namespace vexo::comm
