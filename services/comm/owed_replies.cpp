#include "services/comm/owed_replies.h"

#include "core/net/modbus/messages.h"

#include <algorithm>

namespace vexo::comm {

using modbus::Frame;
using modbus::Table;

void OwedReplies::Add(const Frame& request, Deadline forgetAt)
{
    m_debts[request.station].push_back({request.function, forgetAt});
}

bool OwedReplies::Settle(const Frame& reply)
{
    auto& debts = m_debts[reply.station];
    const auto answered = std::ranges::find(debts, reply.AnsweredFunction(), &Debt::function);
    if (answered == debts.end())
        return false;
    debts.erase(debts.begin(), answered + 1);
    return debts.empty();
}

bool OwedReplies::IsAmbiguous(const Frame& request, Deadline now)
{
    auto& debts = m_debts[request.station];
    std::erase_if(debts, [now](const Debt& debt) { return debt.forgetAt < now; });
    return std::ranges::find(debts, request.function, &Debt::function) != debts.end();
}

Frame OwedReplies::ProbeFor(std::uint8_t station)
{
    const auto& debts = m_debts[station];
    const auto firstDebtOf = [&debts](Table table) {
        return std::ranges::find(debts, static_cast<modbus::Function>(table), &Debt::function);
    };
    constexpr Table kTables[] = {Table::HoldingRegisters, Table::Coils, Table::InputRegisters,
                                 Table::DiscreteInputs};
    return modbus::ReadRequest(station, *std::ranges::max_element(kTables, {}, firstDebtOf), 0, 1);
}

}  // namespace vexo::comm
