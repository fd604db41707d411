#pragma once

#include "server/relay/relay_slot.h"

#include <QHash>

#include <deque>

namespace vexo {

/// The controllers' connections that have not confirmed an address, by the host that they come from, so that
/// a flood from one host makes room from its own connections and not from those of others.
class UnconfirmedHosts
{
public:
    /// The connection that is to give way, and how many its host holds.
    struct Choice {
        ConnectionId id;
        int hostShare = 0;
    };

    /// A connection is added after every connection that was added before it.
    void Add(const QString& host, const ConnectionId& id);
    /// Nothing when the connection is not there.
    void Remove(const QString& host, const ConnectionId& id);
    /// The oldest connection of the host that holds the most. Of hosts that hold as many, the one whose
    /// oldest connection is older. Nothing when no connection is unconfirmed.
    std::optional<Choice> NextToGiveWay() const;

private:
    /// Each host's connections, the oldest first.
    QHash<QString, std::deque<ConnectionId>> m_connections;
};

}  // namespace vexo
