#include "services/comm/line.h"

#include "core/net/modbus/messages.h"
#include "core/platform/streams/serial_stream.h"
#include "services/comm/trace.h"

#include <QRandomGenerator>

#include <tuple>

namespace vexo::comm {

using namespace modbus;
using namespace std::chrono_literals;

namespace {

QString ShownName(const Endpoint& endpoint)
{
    return endpoint.isSerial ? endpoint.name : endpoint.name + ':' + QString::number(endpoint.port);
}

constexpr auto kLatestReplyFeared = 60s;
constexpr int kMaxProbes = 4;
constexpr int kSilencesBeforeReconnect = 2;
constexpr int kBitsPerCharacter = 10;
constexpr int kFrameGapCharacters = 4;
constexpr std::chrono::microseconds kShortestFrameGap = 1750us;

Outcome Judge(const Frame& request, Frame reply)
{
    const bool isException = reply.IsException() && reply.data.size() == 1;
    const std::uint8_t code = isException ? ByteAt(reply.data, 0) : 0;
    if (auto payload = PayloadOfReply(request, std::move(reply)))
        return {.payload = std::move(*payload)};
    if (!isException)
        return {Outcome::Kind::Refused, QStringLiteral("The reply does not fit the request")};

    const bool isFromGateway = ExceptionCode{code} == ExceptionCode::GatewayPathUnavailable ||
                               ExceptionCode{code} == ExceptionCode::GatewayTargetSilent;
    return {.kind = isFromGateway ? Outcome::Kind::Silent : Outcome::Kind::Refused,
            .reason = QStringLiteral("Exception %1").arg(code),
            .exceptionCode = code};
}

bool CouldAnswer(const Frame& reply, const Frame& request)
{
    return reply.station == request.station && reply.AnsweredFunction() == request.function;
}

}  // namespace

bool Endpoint::operator<(const Endpoint& other) const
{
    return std::tie(isSerial, name, port) < std::tie(other.isSerial, other.name, other.port);
}

Line::Line(const Endpoint& endpoint, OwedReplies& owed, const WaitSignal& stop, UploadHandler onUpload)
    : m_endpoint(endpoint)
    , m_shownName(ShownName(endpoint))
    , m_owed(owed)
    , m_stop(stop)
    , m_onUpload(std::move(onUpload))
    , m_connector(endpoint.name, endpoint.port)
    , m_reader(m_settings.framing, Direction::Replies)
    , m_transaction(static_cast<std::uint16_t>(QRandomGenerator::global()->generate()))
{}

bool Line::Prepare(const LineSettings& settings)
{
    // Right after a reply that emptied the line, there is nothing to take in: the next request follows at
    // once.
    if (!m_stream.IsReadUp())
        TakeIn(m_stream.ReceiveAvailable());
    const bool keepsStream = IsOpen() && settings.framing == m_reader.GetFraming();
    if (!keepsStream)
        m_reader = FrameReader(settings.framing, Direction::Replies);

    if (!IsOpen()) {
        m_silences = 0;
        m_stream = m_endpoint.isSerial ? OpenSerial(m_endpoint.name, settings.baudRate)
                                       : m_connector.Connect({WaitClock::now() + settings.timeout, &m_stop});
    } else if (settings.baudRate != m_settings.baudRate && !SetBaudRate(m_stream, settings.baudRate)) {
        m_stream.Abort(QStringLiteral("The baud rate cannot be set"));
    }
    m_settings = settings;
    return IsOpen();
}

Outcome Line::Exchange(const Frame& request, const LineSettings& settings, const SendWindow& window)
{
    const Outcome tooLate = {Outcome::Kind::NotSent, QStringLiteral("Not sent in time")};
    // A poll may go whenever its turn comes; only a command's time runs out.
    const bool isTimed = window.sendBy != kNever || window.answerBy != kNever;
    const auto leastWait = std::min(settings.timeout, window.leastWait);
    if (isTimed) {
        const Deadline now = WaitClock::now();
        if (now > window.sendBy || now + leastWait > window.answerBy)
            return tooLate;
    }
    if (!Prepare(settings))
        return {Outcome::Kind::LineDown, CloseReason()};
    const bool isNumbered = settings.framing == Framing::Tcp;
    if (!isNumbered && !SettleOwedReplies(request))
        return AfterSilence(request);
    KeepFrameGap();
    const Deadline latestReply = ReplyDeadline(request);
    if (m_stop.IsRaised() || (isTimed && (WaitClock::now() > window.sendBy ||
                                          latestReply - (settings.timeout - leastWait) > window.answerBy)))
        return tooLate;
    const Deadline replyBy = std::min(latestReply, window.answerBy);

    const std::uint16_t transaction = ++m_transaction;
    auto reply = Transact(request, transaction, replyBy, [&](const Frame& frame, bool settlesLatest) {
        return CouldAnswer(frame, request) && (isNumbered ? frame.transaction == transaction : settlesLatest);
    });
    return reply ? Judge(request, std::move(*reply)) : AfterSilence(request);
}

void Line::Listen(Deadline until, const WaitSignal& wake)
{
    if (IsOpen())
        TakeIn(m_stream.Receive({until, &m_stop, &wake}));
    else
        WaitUntilReady(wake.Handle(), Readiness::ToRead, {until, &m_stop});
}

void Line::DiscardUnsent()
{
    if (!m_endpoint.isSerial)
        m_stream.Abort(QStringLiteral("A command got no reply"));
}

bool Line::SettleOwedReplies(const Frame& request)
{
    for (int probes = 0; m_owed.IsAmbiguous(request, WaitClock::now()); ++probes) {
        KeepFrameGap();
        const Frame probe = m_owed.ProbeFor(request.station);
        const auto answersProbe = [&probe](const Frame& frame, bool) { return CouldAnswer(frame, probe); };
        if (probes == kMaxProbes || !Transact(probe, probe.transaction, ReplyDeadline(probe), answersProbe))
            return false;
    }
    return true;
}

// On a slow line the frames alone can take longer than the time-out, which is meant for the station.
Deadline Line::ReplyDeadline(const Frame& request) const
{
    const Deadline timeOut = WaitClock::now() + m_settings.timeout;
    if (!m_endpoint.isSerial)
        return timeOut;
    const Framing framing = m_settings.framing;
    const int replyData = LongestReplyData(request) * (framing == Framing::Ascii ? 2 : 1);
    return timeOut + TimeOnWire(2 * Encode(framing, request).size() + replyData);
}

std::optional<Frame> Line::Transact(const Frame& request, std::uint16_t transaction, Deadline replyBy,
                                    const Matcher& isAnswer)
{
    const Framing framing = m_settings.framing;
    const WaitLimit limit = {replyBy, &m_stop};

    if (framing != Framing::Tcp) {
        m_owed.Add(request, limit.deadline + kLatestReplyFeared);
        m_reader = FrameReader(framing, Direction::Replies);
        m_reader.Await(request);
    }
    EncodeInto(m_sending, framing, request, transaction);
    if (m_trace)
        m_trace->AddFrame(m_shownName, ">", m_sending);
    m_stream.Write(m_sending, limit);
    do {
        if (auto reply = TakeIn(m_stream.Receive(limit), isAnswer))
            return reply;
    } while (IsOpen() && !m_stop.IsRaised() && WaitClock::now() < limit.deadline);
    return std::nullopt;
}

std::optional<Frame> Line::TakeIn(QByteArrayView bytes, const Matcher& isAnswer)
{
    if (bytes.isEmpty())
        return std::nullopt;
    if (m_trace)
        m_trace->AddFrame(m_shownName, "<", bytes);
    if (m_endpoint.isSerial)
        m_lastHeard = WaitClock::now();
    m_reader.Append(bytes);

    const bool isNumbered = m_reader.GetFraming() == Framing::Tcp;
    std::optional<Frame> answer;
    while (auto frame = m_reader.Next()) {
        m_silences = 0;
        const bool settlesLatest = !isNumbered && m_owed.Settle(*frame);
        if (isNumbered && frame->function == Function::Upload)
            m_onUpload(*frame);
        else if (!answer && isAnswer && isAnswer(*frame, settlesLatest))
            answer = std::move(frame);
    }
    return answer;
}

// The stations on an RTU line tell the frames apart by the pause between them.
void Line::KeepFrameGap()
{
    if (m_endpoint.isSerial && m_settings.framing == Framing::Rtu)
        m_stop.WaitUntil(m_lastHeard + std::max(TimeOnWire(kFrameGapCharacters), kShortestFrameGap));
}

std::chrono::microseconds Line::TimeOnWire(qsizetype byteCount) const
{
    if (!m_endpoint.isSerial)
        return {};
    return std::chrono::microseconds(1s) * byteCount * kBitsPerCharacter / m_settings.baudRate;
}

Outcome Line::AfterSilence(const Frame& request)
{
    if (!IsOpen())
        return {Outcome::Kind::Silent, CloseReason()};

    // Half a frame would swallow the start of the next one, and a connection on which nobody answers may be
    // dead.
    const bool isOutOfStep = m_reader.HasPendingBytes();
    if (isOutOfStep)
        m_reader = FrameReader(m_settings.framing, Direction::Replies);
    if (!m_endpoint.isSerial && (isOutOfStep || ++m_silences >= kSilencesBeforeReconnect))
        m_stream.Abort(QStringLiteral("No reply"));
    const double seconds = std::chrono::duration<double>(m_settings.timeout).count();
    return {Outcome::Kind::Silent,
            QStringLiteral("No reply from station %1 within %2 s").arg(request.station).arg(seconds)};
}

}  // namespace vexo::comm
