#include "services/comm/comm_service.h"

#include "core/device/device_link.h"
#include "core/platform/numbers.h"
#include "services/comm/link_text.h"

#include <QFileInfo>

namespace vexo::comm {

using std::chrono::milliseconds;

namespace {

milliseconds PeriodOf(const DEVICEPARAM& params)
{
    constexpr double kMillisecondsPerUnit[] = {1, 1000, 60'000, 3'600'000};
    const auto unit = static_cast<std::size_t>(params.periodUnit);
    if (!params.specifiedSpeed || unit >= std::size(kMillisecondsPerUnit))
        return {};
    return milliseconds(std::max(0, Truncate(std::round(params.period * kMillisecondsPerUnit[unit]))));
}

/// Two names of one device, such as a link below /dev/serial, must not open it twice.
Endpoint SerialEndpoint(const QString& device, const std::map<Endpoint, std::unique_ptr<Link>>& links)
{
    const QString target = QFileInfo(device).canonicalFilePath();
    for (const auto& [endpoint, link] : links) {
        if (endpoint.isSerial && !target.isEmpty() && QFileInfo(endpoint.name).canonicalFilePath() == target)
            return endpoint;
    }
    return {true, device};
}

}  // namespace

CommService::~CommService()
{
    Stop();
}

bool CommService::AddPoll(const QByteArray& linkText, const QByteArray& command)
{
    if (m_protocols)
        return false;
    QByteArrayList& polls = m_registrations[linkText].polls;
    if (!polls.contains(command))
        polls += command;
    return true;
}

void CommService::SetParams(const QByteArray& linkText, const DEVICEPARAM& params)
{
    m_registrations[linkText].params = params;
}

void CommService::Start(const QString& protocolFolder)
{
    if (m_protocols)
        return;
    m_protocols.emplace(protocolFolder);
    for (const auto& [linkText, registration] : m_registrations)
        SetUpDevice(linkText, registration);
    m_pool.emplace();
    for (const auto& [endpoint, link] : m_links)
        link->Start(*m_pool);
}

void CommService::Stop()
{
    m_stop.Raise();
    m_pool.reset();
    m_links.clear();
    m_stop.Reset();
    m_protocols.reset();
    m_registrations.clear();
    m_records.Clear();
}

int CommService::FetchRecords(char* buffer)
{
    std::vector<SHAREMEMORYDATA> taken;
    const auto room = static_cast<std::size_t>(kMaxRealtimeRecords);
    m_records.Take(room, taken);
    if (!m_links.empty()) {
        m_firstToFetch %= m_links.size();
        auto link = std::next(m_links.begin(), static_cast<long>(m_firstToFetch));
        for (std::size_t i = 0; i < m_links.size() && taken.size() < room; ++i) {
            link->second->Records().Take(room - taken.size(), taken);
            if (++link == m_links.end())
                link = m_links.begin();
        }
        ++m_firstToFetch;
    }
    return WriteRecords(buffer, taken);
}

bool CommService::SendOnce(const QByteArray& linkText, const QByteArray& command, const QByteArray& tag)
{
    const auto route = m_protocols ? RouteTo(linkText) : std::nullopt;
    auto parsed = route ? ParseCommand(command, route->device.station, *route->map) : std::nullopt;
    if (!parsed) {
        m_reporter.Note(linkText, command,
                        m_protocols && !route ? WhyNoRoute(linkText) : QStringLiteral("Not accepted"));
        return false;
    }
    if (parsed->requests.empty()) {
        m_reporter.CommandEnded(route->device, *parsed, tag, {Outcome::Kind::NotSent, parsed->obstacle});
        return true;
    }
    Link& link = LinkTo(route->endpoint);
    link.Start(*m_pool);
    return link.Submit(route->device, std::move(*parsed), tag);
}

std::optional<CommService::Route> CommService::RouteTo(const QByteArray& linkText) const
{
    const auto link = ParseLinkText(QString::fromUtf8(linkText));
    const Protocol* protocol = link ? m_protocols->Find(link->protocol) : nullptr;
    if (!protocol || !StationAddressFault(link->station).isEmpty())
        return std::nullopt;

    Route route;
    route.endpoint = link->isSerial ? SerialEndpoint(m_protocols->SerialDevice(link->port), m_links)
                                    : Endpoint{false, link->host.toLower(), link->port};
    route.device = {linkText, static_cast<std::uint8_t>(link->station), {protocol->framing, link->baudRate}};
    route.map = &protocol->map;

    const auto registration = m_registrations.find(linkText);
    if (registration != m_registrations.end() && registration->second.params) {
        const DEVICEPARAM& params = *registration->second.params;
        route.device.period = PeriodOf(params);
        if (params.timeout > 0)
            route.device.line.timeout = milliseconds(params.timeout);
    }
    return route;
}

void CommService::SetUpDevice(const QByteArray& linkText, const Registration& registration)
{
    const auto route = RouteTo(linkText);
    if (route) {
        const bool isInUse = registration.params && registration.params->extensions[0];
        const bool mayUpload = isInUse && route->device.line.framing == modbus::Framing::Tcp;
        const std::vector<Command> polls = ParsePolls(*route, registration.polls);
        const bool hasUnreadableBlock = std::ssize(polls) < registration.polls.size();
        if (!registration.polls.isEmpty() || mayUpload)
            LinkTo(route->endpoint).AddDevice(route->device, polls, hasUnreadableBlock);
    } else if (!registration.polls.isEmpty()) {
        // Each read names the station too, which serves even when the link text makes no sense. It is
        // passed on whole, so that a device whose address no frame can carry still learns that it failed.
        const int station = registration.polls.first().split(',').value(1).toInt();
        m_reporter.Status(linkText, station, false, WhyNoRoute(linkText));
    }
}

QString CommService::WhyNoRoute(const QByteArray& linkText) const
{
    const auto link = ParseLinkText(QString::fromUtf8(linkText));
    const QString fault = link ? StationAddressFault(link->station) : QString();
    return fault.isEmpty() ? QStringLiteral("The link or its protocol is unusable") : fault;
}

std::vector<Command> CommService::ParsePolls(const Route& route, const QByteArrayList& texts)
{
    std::vector<Command> polls;
    for (const QByteArray& text : texts) {
        auto command = ParseCommand(text, route.device.station, *route.map);
        if (!command || command->kind != Command::Kind::Read)
            m_reporter.Note(route.device.linkText, text, QStringLiteral("Not a read command"));
        else if (command->requests.empty())
            m_reporter.Note(route.device.linkText, text, command->obstacle);
        else
            polls.push_back(std::move(*command));
    }
    return polls;
}

Link& CommService::LinkTo(const Endpoint& endpoint)
{
    auto found = m_links.find(endpoint);
    if (found == m_links.end()) {
        auto link = std::make_unique<Link>(endpoint, m_owedReplies[endpoint], m_trace, m_stop);
        found = m_links.emplace(endpoint, std::move(link)).first;
    }
    return *found->second;
}

}  // namespace vexo::comm
