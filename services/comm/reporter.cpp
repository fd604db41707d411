#include "services/comm/reporter.h"

namespace vexo::comm {
namespace {

SHAREMEMORYDATA RecordOf(RecordKind kind, const QByteArray& linkText, int station)
{
    SHAREMEMORYDATA record;
    record.kind = kind;
    record.address = station;
    record.SetLink(linkText);
    return record;
}

SHAREMEMORYDATA RecordOf(RecordKind kind, const DeviceSettings& device)
{
    return RecordOf(kind, device.linkText, device.station);
}

void FillAnswer(SHAREMEMORYDATA& record, Command::Kind kind, const QByteArray& payload)
{
    record.result = 1;
    if (kind == Command::Kind::GetPassword) {
        // A length of 0 would say that nothing came; "no password" is one zero byte.
        record.SetPassword(payload.isEmpty() ? QByteArray(1, '\0') : payload);
        return;
    }
    record.SetData(payload);
    if (kind == Command::Kind::GetParameter)
        record.SetPassword(payload);
}

}  // namespace

// The queue would leave the repeat out as well, but only after a record had been made and the queue locked.
void Reporter::Values(const DeviceSettings& device, Poll& poll, const QByteArray& bytes)
{
    if (m_records.IsRound(poll.reportedInRound) && poll.reported == bytes)
        return;
    SHAREMEMORYDATA record = RecordOf(RecordKind::CyclicReply, device);
    record.SetCommand(poll.command.text);
    FillAnswer(record, poll.command.kind, bytes);
    poll.reportedInRound = m_records.Push(record);
    // A copy of its own: sharing the line's memory for replies would make the next reply take new memory.
    modbus::CopyBytes(poll.reported, bytes);
}

void Reporter::CommandEnded(const DeviceSettings& device, const Command& command, const QByteArray& tag,
                            const Outcome& outcome)
{
    const bool succeeded = outcome.kind == Outcome::Kind::Answered;
    Note(device.linkText, command.text, succeeded ? QStringLiteral("Done") : outcome.reason);

    SHAREMEMORYDATA record = RecordOf(RecordKind::CommandReply, device);
    record.SetCommand(command.text);
    record.SetTag(tag);
    if (succeeded)
        FillAnswer(record, command.kind, outcome.payload);
    else
        record.password[0] = outcome.exceptionCode;
    m_records.Push(record);
}

void Reporter::Status(const QByteArray& linkText, int station, bool isWorking, const QString& reason)
{
    const QByteArray text = isWorking ? "OK" : "ERROR";
    Note(linkText, text, reason);

    SHAREMEMORYDATA record = RecordOf(RecordKind::Status, linkText, station);
    record.SetData(text);
    record.status = isWorking ? kLinkWorking : 0;
    m_records.Push(record);
}

void Reporter::Upload(const DeviceSettings& device, const modbus::Frame& frame)
{
    const QByteArray bytes = modbus::Encode(modbus::Framing::Tcp, frame);
    if (bytes.size() > kMaxReplyLength) {
        Note(device.linkText, "Upload", QStringLiteral("The frame is larger than a record"));
        return;
    }
    SHAREMEMORYDATA record = RecordOf(RecordKind::Upload, device);
    record.address = frame.station;
    record.result = 1;
    record.SetData(bytes);
    m_records.Push(record);
}

void Reporter::Note(const QByteArray& linkText, const QByteArray& subject, const QString& remark)
{
    m_trace.Add(QString::fromUtf8(linkText + "  " + subject + "  ") + remark);
}

}  // namespace vexo::comm
