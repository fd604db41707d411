#include "tests/services/comm/reference/reference_server.h"

#include "core/platform/streams/tcp_stream.h"

namespace vexo {
namespace {

constexpr int kEntries = 4000;

}  // namespace

// The lines are opened here and handed to libmodbus, so that the system chooses the port and every wait can
// end.
ReferenceServer::ReferenceServer(Transport transport)
    : m_tables(modbus_mapping_new(kEntries, kEntries, kEntries, kEntries))
{
    if (transport == Transport::RtuOnPseudoTerminal) {
        m_terminal = OpenPseudoTerminal();
        m_context = modbus_new_rtu("unused", 9600, 'N', 8, 1);
        modbus_set_slave(m_context, 1);
        m_thread = std::thread([this] { Serve(m_terminal.stream.Handle()); });
        return;
    }
    TcpListener listener("127.0.0.1", 0);
    m_port = listener.Port();
    m_context = modbus_new_tcp("127.0.0.1", m_port);
    m_thread = std::thread([this, listener = std::move(listener)]() mutable {
        while (!m_stop.IsRaised()) {
            const ByteStream client = listener.Accept({kNever, &m_stop});
            if (client.IsOpen())
                Serve(client.Handle());
        }
    });
}

ReferenceServer::~ReferenceServer()
{
    m_stop.Raise();
    m_thread.join();
    modbus_free(m_context);
    modbus_mapping_free(m_tables);
}

void ReferenceServer::Serve(const Descriptor& line)
{
    modbus_set_socket(m_context, line.Number());
    std::uint8_t request[MODBUS_MAX_ADU_LENGTH];
    while (WaitUntilReady(line, Readiness::ToRead, {kNever, &m_stop})) {
        const int length = modbus_receive(m_context, request);
        if (length < 0)
            return;
        const std::scoped_lock lock(m_mutex);
        modbus_reply(m_context, request, length, m_tables);
        ++m_transactions;
    }
}

}  // namespace vexo
