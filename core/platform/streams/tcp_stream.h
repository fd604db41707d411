#pragma once

#include "core/platform/streams/byte_stream.h"

#include <cstdint>
#include <memory>

namespace vexo {

/// Opens connections to one host and port. A name is looked up aside, so that the limit holds for that too.
class TcpConnector
{
public:
    TcpConnector(const QString& host, std::uint16_t port);

    /// A closed stream when it fails. A look-up that outlasts the limit serves the next attempt.
    ByteStream Connect(const WaitLimit& limit);

private:
    struct Lookup;

    QByteArray m_host;
    QByteArray m_port;
    std::shared_ptr<Lookup> m_lookup;
};

/// Accepts IPv4 connections.
class TcpListener
{
public:
    /// Port 0 lets the system choose.
    TcpListener(const QString& address, std::uint16_t port);

    /// 0 when the port could not be bound.
    std::uint16_t Port() const { return m_port; }
    /// A closed stream when the limit ended the wait.
    ByteStream Accept(const WaitLimit& limit);

private:
    Descriptor m_socket;
    std::uint16_t m_port = 0;
};

}  // namespace vexo
