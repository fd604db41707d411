#include "server/relay/unconfirmed_hosts.h"

namespace vexo {

void UnconfirmedHosts::Add(const QString& host, const ConnectionId& id)
{
    m_connections[host].push_back(id);
}

void UnconfirmedHosts::Remove(const QString& host, const ConnectionId& id)
{
    const auto found = m_connections.find(host);
    if (found == m_connections.end())
        return;
    std::deque<ConnectionId>& connections = found.value();
    // Under a flood, the connection that goes is mostly the oldest.
    if (const auto place = std::find(connections.begin(), connections.end(), id); place != connections.end())
        connections.erase(place);
    if (connections.empty())
        m_connections.erase(found);
}

std::optional<UnconfirmedHosts::Choice> UnconfirmedHosts::NextToGiveWay() const
{
    // There are as many hosts as connections at most, and under a flood from one host only a few.
    std::optional<Choice> choice;
    for (const std::deque<ConnectionId>& connections : m_connections) {
        const int share = static_cast<int>(connections.size());
        const ConnectionId& oldest = connections.front();
        if (!choice || share > choice->hostShare ||
            (share == choice->hostShare && oldest.serial < choice->id.serial))
            choice = Choice{oldest, share};
    }
    return choice;
}

}  // namespace vexo
