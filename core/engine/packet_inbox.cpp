#include "core/engine/packet_inbox.h"

#include "core/engine/run_engine.h"
#include "core/model/project.h"
#include "core/platform/text.h"

namespace vexo {
namespace {

constexpr qsizetype kMaxFieldBytes = 256;
/// A tick takes far fewer; this bounds a peer that floods, or a main thread that stalls.
constexpr size_t kMaxWaitingPackets = 100'000;

/// Every type has two fields and a rest, which may hold anything.
struct Fields {
    QByteArrayView type;
    QByteArrayView first;
    QByteArrayView second;
    QByteArrayView rest;

    bool Is(QByteArrayView word) const { return type.compare(word, Qt::CaseInsensitive) == 0; }
};

std::optional<Fields> Split(QByteArrayView packet)
{
    Fields fields{.rest = packet};
    for (QByteArrayView* field : {&fields.type, &fields.first, &fields.second}) {
        const qsizetype length = fields.rest.indexOf(packets::kSeparator);
        if (length <= 0 || length > kMaxFieldBytes)
            return std::nullopt;
        *field = fields.rest.first(length);
        fields.rest = fields.rest.sliced(length + packets::kSeparator.size());
    }
    if (fields.rest.isEmpty())
        return std::nullopt;
    return fields;
}

int NumberOf(QByteArrayView field)
{
    return ParseInt(std::string_view(field.data(), field.size()));
}

bool Scan_CS_Comm(CProjectObj& project, RecordKind kind, const Fields& fields)
{
    return project.UpdateRealtimeData(kind, DecodeText(fields.first), DecodeText(fields.second), fields.rest);
}

}  // namespace

void PacketInbox::OnSocketClientReceive(PacketList packets, int socketId)
{
    const std::lock_guard lock(m_mutex);
    for (PacketPtr& packet : packets) {
        packet->SetAppID(socketId);
        if (m_received.size() < kMaxWaitingPackets)
            m_received.push_back(std::move(packet));
    }
}

PacketList PacketInbox::Take()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_received, {});
}

void PacketInbox::RemoveAll_SocketReceive()
{
    Take();
}

bool PacketInbox::Scan_CS(RunEngine& engine)
{
    bool understood = false;
    for (const PacketPtr& packet : Take())
        understood |= Scan_CS(engine, packet->GetData());
    return understood;
}

bool PacketInbox::Scan_CS(RunEngine& engine, QByteArrayView packet)
{
    const std::optional<Fields> fields = Split(packet);
    CProjectObj* project = engine.GetProject();
    if (!fields || !project)
        return false;

    if (fields->Is(packets::kScanData))
        return Scan_CS_Comm(*project, RecordKind::CyclicReply, *fields);
    if (fields->Is(packets::kUploadData))
        return Scan_CS_Comm(*project, RecordKind::Upload, *fields);
    if (fields->Is(packets::kEvent)) {
        engine.AddEvent(NumberOf(fields->first), DecodeText(fields->rest), NumberOf(fields->second));
        return true;
    }
    if (fields->Is(packets::kLinkStatus)) {
        project->AddCommStatus(fields->first, NumberOf(fields->second), DecodeText(fields->rest));
        return true;
    }
    // A server does not act for its clients, whom it cannot tell from anyone else on the network.
    return fields->Is(packets::kAction);
}

}  // namespace vexo
