#pragma once

#include "server/relay/relay.h"

#include <QByteArrayList>

namespace vexo {

/// The far end of a connection to a `Relay` that has no sockets.
struct FarEnd {
    ConnectionId id;
    bool isOpen = true;
    bool isStalled = false;
    QByteArrayList received;

    QByteArrayList Take() { return std::exchange(received, {}); }
};

/// A link that writes down in a `FarEnd` what happens to it.
class RecordedLink : public RelayLink
{
public:
    static std::shared_ptr<FarEnd> Connect(Relay& relay, RelaySide side, const QString& peer = "10.0.0.1")
    {
        auto end = std::make_shared<FarEnd>();
        end->id = relay.OnAccept(side, std::make_unique<RecordedLink>(end, peer)).value_or(ConnectionId());
        return end;
    }

    RecordedLink(std::shared_ptr<FarEnd> end, QString peer)
        : m_end(std::move(end))
        , m_peer(std::move(peer))
    {}
    ~RecordedLink() override { m_end->isOpen = false; }

    bool Send(QByteArrayView frame) override
    {
        if (!m_end->isStalled)
            m_end->received.append(frame.toByteArray());
        return !m_end->isStalled;
    }
    QString PeerAddress() const override { return m_peer; }

private:
    std::shared_ptr<FarEnd> m_end;
    QString m_peer;
};

}  // namespace vexo
