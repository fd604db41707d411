#pragma once

#include "core/device/device_param.h"
#include "core/platform/streams/fiber_pool.h"
#include "services/comm/link.h"
#include "services/comm/protocol_folder.h"
#include "services/comm/reporter.h"

#include <QByteArrayList>

#include <memory>

namespace vexo::comm {

/// The communication library behind its exports: it collects the devices and polls of a run, and gives each
/// line its task in a pool of a few threads. Calls come from one thread at a time.
class CommService
{
public:
    ~CommService();

    /// Before `Start`; false during a run.
    bool AddPoll(const QByteArray& linkText, const QByteArray& command);
    void SetParams(const QByteArray& linkText, const DEVICEPARAM& params);

    /// Reads the settings in the folder and starts polling. A device that cannot be polled is reported as
    /// failed.
    void Start(const QString& protocolFolder);
    /// Ends the run and forgets its devices, polls, waiting commands and records.
    void Stop();

    /// True when a reply record will follow. Nothing is sent for a malformed command, or outside a run.
    bool SendOnce(const QByteArray& linkText, const QByteArray& command, const QByteArray& tag);

    /// Writes the header and the records that wait, of every line, as many as the buffer holds.
    int FetchRecords(char* buffer);
    Trace& GetTrace() { return m_trace; }

private:
    /// What the application has told about one device.
    struct Registration {
        QByteArrayList polls;
        std::optional<DEVICEPARAM> params;
    };

    /// A device whose link text has been understood.
    struct Route {
        Endpoint endpoint;
        DeviceSettings device;
        const RegisterMap* map = nullptr;
    };

    std::optional<Route> RouteTo(const QByteArray& linkText) const;
    /// Why `RouteTo` finds no route, for the trace.
    QString WhyNoRoute(const QByteArray& linkText) const;
    void SetUpDevice(const QByteArray& linkText, const Registration& registration);
    std::vector<Command> ParsePolls(const Route& route, const QByteArrayList& texts);
    Link& LinkTo(const Endpoint& endpoint);

    Trace m_trace;
    /// The records that no line makes, such as the failure of a device whose link cannot be used.
    RecordQueue m_records;
    Reporter m_reporter{m_records, m_trace};
    WaitSignal m_stop;
    std::map<QByteArray, Registration> m_registrations;
    /// Kept from run to run, as a reply can be late across a stop.
    std::map<Endpoint, OwedReplies> m_owedReplies;

    // These two exist during a run.
    std::optional<ProtocolFolder> m_protocols;
    std::map<Endpoint, std::unique_ptr<Link>> m_links;
    /// Declared after the links, so that it ends before them.
    std::optional<FiberPool> m_pool;
    /// The line whose records go first in the next fetch, so that none waits for ever when they do not fit.
    std::size_t m_firstToFetch = 0;
};

}  // namespace vexo::comm
