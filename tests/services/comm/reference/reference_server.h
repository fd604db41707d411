#pragma once

#include "core/platform/streams/serial_stream.h"

#include <modbus.h>

#include <mutex>
#include <thread>

namespace vexo {

/// Station 1 as libmodbus serves it: the independent counterpart that the library is checked and timed
/// against.
class ReferenceServer
{
public:
    enum class Transport { Tcp, RtuOnPseudoTerminal };

    explicit ReferenceServer(Transport transport);
    ~ReferenceServer();

    std::uint16_t Port() const { return m_port; }
    const QString& SerialDevice() const { return m_terminal.path; }
    std::int64_t Transactions() const { return m_transactions; }

    /// Calls `work` with the four tables while no request is being answered.
    template <class Work>
    auto WithTables(Work work)
    {
        const std::scoped_lock lock(m_mutex);
        return work(*m_tables);
    }

private:
    void Serve(const Descriptor& line);

    modbus_t* m_context = nullptr;
    modbus_mapping_t* m_tables = nullptr;
    PseudoTerminal m_terminal;
    std::uint16_t m_port = 0;
    std::atomic<std::int64_t> m_transactions = 0;
    std::mutex m_mutex;
    WaitSignal m_stop;
    std::thread m_thread;
};

}  // namespace vexo
