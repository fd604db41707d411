#include "tests/services/comm/comm_run.h"

#include <cstring>

namespace vexo {

QString NetLink(int port, const QString& protocol, int station)
{
    return QString("NET<>%1,0,%2,127.0.0.1<>%3").arg(station).arg(port).arg(protocol);
}

QString SerialLink(const QString& protocol, int station)
{
    return QString("RS485<>%1,7,57600,N,8,1<>%2").arg(station).arg(protocol);
}

CommRun::CommRun()
    : library(SharedLibrary::PathOf(folder.Path(), "Linquevard"))
    , m_buffer(kRealtimeBufferSize)
{
    EXPECT_TRUE(library.IsLoaded());
    library.ClearCommShow();
}

void CommRun::UseSerialDevice(const QString& path)
{
    folder.Write("Protocol/ports.ini", "[Ports]\nCOM7=" + path.toUtf8() + '\n');
}

void CommRun::AddDevice(const QString& link, const QStringList& polls, int timeoutMs, int periodMs)
{
    for (const QString& poll : polls)
        EXPECT_EQ(library.AddCommand(link, FullCommand(link, poll)), 1);
    DEVICEPARAM params;
    params.timeout = timeoutMs;
    params.specifiedSpeed = periodMs > 0;
    params.period = static_cast<float>(periodMs);
    params.periodUnit = PeriodUnit::Millisecond;
    library.SetCommUserParams(link, params);
}

std::vector<SHAREMEMORYDATA> CommRun::Fetch()
{
    if (library.GetRealtimeData(m_buffer.data()) <= 0)
        return {};
    SHAREMEMORYHEAD head;
    std::memcpy(&head, m_buffer.data(), sizeof head);
    std::vector<SHAREMEMORYDATA> records(static_cast<std::size_t>(head.count));
    std::memcpy(records.data(), m_buffer.data() + sizeof head, records.size() * sizeof(SHAREMEMORYDATA));

    for (const SHAREMEMORYDATA& record : records) {
        m_records.push_back(record);
        const QByteArray link = record.Link().toByteArray();
        if (record.kind == RecordKind::CyclicReply)
            m_values[link][record.Command().toByteArray()] = record.Data().toByteArray();
        if (record.kind == RecordKind::Status) {
            statuses[link] += record.StatusText().toByteArray();
            EXPECT_EQ(record.status, statuses[link].last() == "OK" ? 1 : 0);
            EXPECT_EQ(record.result, 0);
            if (record.status != kLinkWorking)
                m_values.erase(link);
        }
    }
    return records;
}

bool CommRun::Until(const std::function<bool()>& condition)
{
    return WaitFor([&] {
        Fetch();
        return condition();
    });
}

bool CommRun::Reads(const QString& link, const QString& poll, const QByteArray& bytes)
{
    const QByteArray key = RecordLinkText(link.toUtf8());
    const QByteArray command = FullCommand(link, poll).toUtf8();
    return Until([&] { return statuses[key].endsWith("OK") && m_values[key][command] == bytes; });
}

bool CommRun::Becomes(const QString& link, const QByteArray& status)
{
    return Until([&] { return statuses[RecordLinkText(link.toUtf8())].endsWith(status); });
}

SHAREMEMORYDATA CommRun::Send(const QString& link, const QString& command, const QString& tag)
{
    const std::size_t before = RecordsOf(RecordKind::CommandReply).size();
    if (library.AddCommand_Once(link, FullCommand(link, command), tag) < 1)
        return {.result = -1};
    if (!Until([&] { return RecordsOf(RecordKind::CommandReply).size() > before; })) {
        ADD_FAILURE() << "no reply record for " << command;
        return {};
    }
    const SHAREMEMORYDATA reply = RecordsOf(RecordKind::CommandReply).back();
    EXPECT_EQ(reply.Command().toByteArray(), FullCommand(link, command).toUtf8());
    EXPECT_EQ(reply.Tag().toByteArray(), tag.toUtf8());
    return reply;
}

QString CommRun::FullCommand(const QString& link, const QString& command)
{
    return "JRX-12DC-DA-R," + link.section("<>", 1, 1).section(',', 0, 0) + ',' + command;
}

std::vector<SHAREMEMORYDATA> CommRun::RecordsOf(RecordKind kind) const
{
    std::vector<SHAREMEMORYDATA> found;
    std::ranges::copy_if(m_records, std::back_inserter(found),
                         [kind](const auto& r) { return r.kind == kind; });
    return found;
}

}  // namespace vexo
