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
constexpr auto kDroppedNotePause = 10s;

/// The payload is copied into `payloadMemory`, which the outcome shares: once the outcome is gone, the next
/// reply's payload takes the same memory.
Outcome Judge(const Frame& request, const Frame& reply, QByteArray& payloadMemory)
{
    const bool isException = reply.IsException() && reply.data.size() == 1;
    const std::uint8_t code = isException ? ByteAt(reply.data, 0) : 0;
    if (const auto payload = PayloadIn(request, reply)) {
        CopyBytes(payloadMemory, *payload);
        return {.payload = payloadMemory};
    }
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

/// Whether a reply that fits the request could have its very bytes, as that of a single write does.
bool MayBeItsOwnReply(const Frame& request)
{
    return PayloadIn(request, request).has_value();
}

Outcome TooLate()
{
    return {Outcome::Kind::NotSent, QStringLiteral("Not sent in time")};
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
        m_echo.Forget();
        m_stream = m_endpoint.isSerial ? OpenSerial(m_endpoint.name, settings.baudRate)
                                       : m_connector.Connect({WaitClock::now() + settings.timeout, &m_stop});
        // A frame may have been under way when the port was opened: the first request waits out its end too.
        m_lastHeard = WaitClock::now();
    } else if (settings.baudRate != m_settings.baudRate && !SetBaudRate(m_stream, settings.baudRate)) {
        m_stream.Abort(QStringLiteral("The baud rate cannot be set"));
    }
    m_settings = settings;
    return IsOpen();
}

Outcome Line::Exchange(const Frame& request, const LineSettings& settings, const SendWindow& window)
{
    // A poll may go whenever its turn comes; only a command's time runs out.
    const bool isTimed = window.sendBy != kNever || window.answerBy != kNever;
    const auto leastWait = std::min(settings.timeout, window.leastWait);
    if (isTimed) {
        const Deadline now = WaitClock::now();
        if (now > window.sendBy || now + leastWait > window.answerBy)
            return TooLate();
    }
    if (!Prepare(settings))
        return {Outcome::Kind::LineDown, CloseReason()};
    const bool isNumbered = settings.framing == Framing::Tcp;
    if (!isNumbered && !SettleOwedReplies(request))
        return AfterSilence(request);

    // A command goes only while its reply can still be awaited as long as its window asks.
    const auto replyWait = ReplyWait(request);
    const Turn turn = {
        .sendBy = isTimed
                      ? std::min(window.sendBy, window.answerBy - leastWait - (replyWait - settings.timeout))
                      : kNever,
        .replyWait = replyWait,
        .answerBy = window.answerBy,
    };
    // The reply may have the request's very bytes: a read must first show whether the line echoes.
    if (!isNumbered && m_echo.Known() == EchoWatch::Echo::Unknown && MayBeItsOwnReply(request)) {
        const Sent probed = Probe(request.station, turn.sendBy);
        if (m_echo.Known() == EchoWatch::Echo::Unknown)
            return Unanswered(request, probed, isTimed);
    }
    const std::uint16_t transaction = ++m_transaction;
    // Captured so that the matcher fits into std::function itself: every request would allocate otherwise.
    const auto isAnswer = [&request, transaction, isNumbered](const Frame& frame, bool settlesLatest) {
        return CouldAnswer(frame, request) && (isNumbered ? frame.transaction == transaction : settlesLatest);
    };
    const Sent sent = Transact(request, transaction, turn, isAnswer);
    if (sent.isAnswered)
        return Judge(request, m_reply, m_payload);
    return Unanswered(request, sent, isTimed);
}

Outcome Line::Unanswered(const Frame& request, const Sent& sent, bool isTimed)
{
    if (sent.isSent || !IsOpen())
        return AfterSilence(request);
    if (isTimed || m_stop.IsRaised())
        return TooLate();
    return {Outcome::Kind::Silent,
            QStringLiteral("The line is never quiet before station %1").arg(request.station)};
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
        if (probes == kMaxProbes || !Probe(request.station).isAnswered)
            return false;
    }
    return true;
}

Line::Sent Line::Probe(std::uint8_t station, Deadline sendBy)
{
    const Frame probe = m_owed.ProbeFor(station);
    const auto answersProbe = [&probe](const Frame& frame, bool) { return CouldAnswer(frame, probe); };
    return Transact(probe, probe.transaction, {.sendBy = sendBy, .replyWait = ReplyWait(probe)},
                    answersProbe);
}

// On a slow line the frames alone can take longer than the time-out, which is meant for the station.
WaitClock::duration Line::ReplyWait(const Frame& request) const
{
    if (!m_endpoint.isSerial)
        return m_settings.timeout;
    const Framing framing = m_settings.framing;
    const int replyData = LongestReplyData(request) * (framing == Framing::Ascii ? 2 : 1);
    return m_settings.timeout + TimeOnWire(2 * EncodedSize(framing, request) + replyData);
}

Line::Sent Line::Transact(const Frame& request, std::uint16_t transaction, const Turn& turn,
                          const Matcher& isAnswer)
{
    const Framing framing = m_settings.framing;
    const bool isNumbered = framing == Framing::Tcp;
    EncodeInto(m_sending, framing, request, transaction);
    // A poll gives up on a line that is never quiet after as long as it would wait for a reply.
    if (!isNumbered && !AwaitQuiet(std::min(turn.sendBy, WaitClock::now() + m_settings.timeout)))
        return {};
    // From the last look at the line to the write, nothing but this.
    const Deadline now = WaitClock::now();
    if (now > turn.sendBy || m_stop.IsRaised())
        return {};
    const WaitLimit limit = {std::min(now + turn.replyWait, turn.answerBy), &m_stop};
    if (!isNumbered) {
        m_reader.Reset();
        m_reader.Await(request);
        m_echo.Expect(m_sending, MayBeItsOwnReply(request));
    }
    m_stream.Write(m_sending, limit);

    if (!isNumbered)
        m_owed.Add(request, limit.deadline + kLatestReplyFeared);
    if (m_trace)
        m_trace->AddFrame(m_shownName, ">", m_sending);
    bool isAnswered = false;
    do {
        isAnswered = TakeIn(m_stream.Receive(limit), isAnswer);
    } while (!isAnswered && IsOpen() && !m_stop.IsRaised() && WaitClock::now() < limit.deadline);
    if (!isNumbered)
        NoteEcho(m_echo.Conclude(isAnswered && m_reader.SkippedBytes() == 0));
    return {true, isAnswered};
}

// What the line carries before a request is sent can be no part of its reply. On an RTU serial line the
// request also waits for the pause that ends a frame, and each byte heard begins that pause anew.
bool Line::AwaitQuiet(Deadline until)
{
    while (IsOpen() && !m_stop.IsRaised()) {
        const QByteArrayView heard = m_stream.ReceiveAvailable();
        if (!heard.isEmpty())
            TakeIn(heard);
        else if (WaitClock::now() >= QuietFrom())
            return IsOpen();
        const Deadline quietFrom = std::max(QuietFrom(), WaitClock::now());
        if (quietFrom > until)
            return false;
        if (heard.isEmpty())
            WaitUntilReady(m_stream.Handle(), Readiness::ToRead, {quietFrom, &m_stop});
    }
    return false;
}

bool Line::TakeIn(QByteArrayView bytes, const Matcher& isAnswer)
{
    if (bytes.isEmpty())
        return false;
    const bool isNumbered = m_reader.GetFraming() == Framing::Tcp;
    // Without a number, a frame that comes while no request awaits its reply may settle an owed one, but it
    // answers none.
    const bool isDropped = !isNumbered && !isAnswer;
    if (m_trace)
        m_trace->AddFrame(m_shownName, isDropped ? "< dropped:" : "<", bytes);
    if (isDropped)
        NoteDropped(bytes.size());
    if (m_endpoint.isSerial)
        m_lastHeard = WaitClock::now();
    if (isNumbered || !isAnswer) {
        // Read up below, before the bytes go.
        m_reader.Lend(bytes);
    } else {
        const EchoWatch::Heard heard = m_echo.Take(bytes);
        m_reader.Append(heard.held);
        m_reader.Append(heard.rest);
    }

    // The frames are read into memory that serves again, and the answer trades places with it.
    bool isAnswered = false;
    while (m_reader.Next(m_heard)) {
        m_silences = 0;
        const bool settlesLatest = !isNumbered && m_owed.Settle(m_heard);
        if (isNumbered && m_heard.function == Function::Upload) {
            m_onUpload(m_heard);
        } else if (!isAnswered && isAnswer && isAnswer(m_heard, settlesLatest)) {
            std::swap(m_reply, m_heard);
            isAnswered = true;
        }
    }
    return isAnswered;
}

// A line on which some device keeps talking out of turn would otherwise fill the trace with this alone.
void Line::NoteDropped(qsizetype byteCount)
{
    m_droppedBytes += byteCount;
    const Deadline now = WaitClock::now();
    if (!m_trace || now < m_nextDroppedNote)
        return;
    m_trace->Add(
        QStringLiteral("%1  %2 bytes heard before requests dropped").arg(m_shownName).arg(m_droppedBytes));
    m_droppedBytes = 0;
    m_nextDroppedNote = now + kDroppedNotePause;
}

void Line::NoteEcho(std::optional<EchoWatch::Echo> learned)
{
    const bool echoes = learned == EchoWatch::Echo::Echoes;
    if (!learned || echoes == m_isEchoTold)
        return;
    m_isEchoTold = echoes;
    if (m_trace && echoes)
        m_trace->Add(QStringLiteral("%1  The line echoes what the station sends; the copies are passed over")
                         .arg(m_shownName));
    else if (m_trace)
        m_trace->Add(QStringLiteral("%1  The line no longer echoes").arg(m_shownName));
}

// The stations on an RTU line tell the frames apart by the pause between them.
Deadline Line::QuietFrom() const
{
    if (!m_endpoint.isSerial || m_settings.framing != Framing::Rtu)
        return {};
    return m_lastHeard + std::max(TimeOnWire(kFrameGapCharacters), kShortestFrameGap);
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
