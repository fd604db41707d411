#pragma once

#include "services/comm/poll_schedule.h"
#include "services/comm/record_queue.h"
#include "services/comm/trace.h"

namespace vexo::comm {

/// Turns what happens on one line into its records and trace lines.
class Reporter
{
public:
    Reporter(RecordQueue& records, Trace& trace)
        : m_records(records)
        , m_trace(trace)
    {}

    /// Leaves out a reply that repeats the one of the poll that waits in the queue.
    void Values(const DeviceSettings& device, Poll& poll, const QByteArray& bytes);
    void CommandEnded(const DeviceSettings& device, const Command& command, const QByteArray& tag,
                      const Outcome& outcome);
    void Status(const DeviceSettings& device, bool isWorking, const QString& reason)
    {
        Status(device.linkText, device.station, isWorking, reason);
    }
    /// For a device that has no route, whose address may be one that no frame can carry.
    void Status(const QByteArray& linkText, int station, bool isWorking, const QString& reason);
    void Upload(const DeviceSettings& device, const modbus::Frame& frame);
    /// Only adds a line to the trace.
    void Note(const QByteArray& linkText, const QByteArray& subject, const QString& remark);

private:
    RecordQueue& m_records;
    Trace& m_trace;
};

}  // namespace vexo::comm
