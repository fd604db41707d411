#pragma once

#include "core/net/modbus/frame_reader.h"
#include "core/platform/streams/tcp_stream.h"
#include "services/comm/echo_watch.h"
#include "services/comm/owed_replies.h"

#include <functional>
#include <type_traits>

namespace vexo::comm {

class Trace;

/// Where a line leads: a serial device, or a host and port. Devices with equal endpoints share the line.
struct Endpoint {
    bool isSerial = false;
    QString name;
    std::uint16_t port = 0;

    bool operator<(const Endpoint& other) const;
};

/// What may differ between the devices on one line.
struct LineSettings {
    modbus::Framing framing = modbus::Framing::Rtu;
    int baudRate = 0;
    std::chrono::milliseconds timeout{1500};
};

/// How a request ended.
struct Outcome {
    enum class Kind {
        Answered,
        Refused,   ///< The station answered with an exception, or with a reply that does not fit.
        Silent,    ///< It may or may not have received the request.
        LineDown,  ///< The line cannot be opened.
        NotSent,   ///< Its time had passed, or the run is stopping.
    };

    Kind kind = Kind::Answered;
    QString reason = {};
    QByteArray payload = {};
    std::uint8_t exceptionCode = 0;
};

/// When a request may go out, and how long its reply is awaited.
struct SendWindow {
    Deadline sendBy = kNever;
    /// No reply is awaited past this.
    Deadline answerBy = kNever;
    /// The request is sent only while its reply can be awaited this long before `answerBy`, or for the whole
    /// time-out when that is shorter.
    std::chrono::milliseconds leastWait = std::chrono::milliseconds::max();
};

/// Is given each frame, and whether it settles the last request of its station; empty while no request
/// awaits its reply. It refers to the test that it is made from, which must outlive it: every request
/// passes here, and a std::function would be made and called through two pointers for each.
class AnswerTest
{
public:
    AnswerTest() = default;
    template <typename Test>
    requires(!std::is_same_v<std::remove_cvref_t<Test>, AnswerTest>) AnswerTest(const Test& test)
        : m_test(&test)
        , m_call([](const void* test, const modbus::Frame& frame, bool settlesLatest) {
            return (*static_cast<const Test*>(test))(frame, settlesLatest);
        })
    {}

    explicit operator bool() const { return m_call != nullptr; }
    bool operator()(const modbus::Frame& frame, bool settlesLatest) const
    {
        return m_call(m_test, frame, settlesLatest);
    }

private:
    const void* m_test = nullptr;
    bool (*m_call)(const void*, const modbus::Frame&, bool) = nullptr;
};

/// One serial line or TCP connection. It opens itself when needed, and sees to it that a request gets its own
/// reply or none. Every wait ends when `stop` is raised.
class Line
{
public:
    using UploadHandler = std::function<void(const modbus::Frame&)>;

    Line(const Endpoint& endpoint, OwedReplies& owed, const WaitSignal& stop, UploadHandler onUpload);
    /// Where the frames go when they are traced.
    void TraceFramesTo(Trace* trace) { m_trace = trace; }

    bool IsOpen() const { return m_stream.IsOpen(); }
    const QString& CloseReason() const { return m_stream.CloseReason(); }
    /// Takes in what has arrived, and opens the line if it is closed.
    bool Prepare(const LineSettings& settings);

    /// Sends the request once, within the window, and waits for the reply.
    Outcome Exchange(const modbus::Frame& request, const LineSettings& settings,
                     const SendWindow& window = {});
    /// Takes in what comes unasked, until the time is up, `wake` is raised or the line closes.
    void Listen(Deadline until, const WaitSignal& wake);
    /// Makes sure that a request which the system still holds for the network is not delivered later.
    void DiscardUnsent();

private:
    using Matcher = AnswerTest;

    /// When a request may go out, and how long its reply is awaited from then.
    struct Turn {
        Deadline sendBy = kNever;
        WaitClock::duration replyWait = {};
        Deadline answerBy = kNever;
    };
    /// Whether a request went out, and whether a frame answered it, which `m_reply` then holds.
    struct Sent {
        bool isSent = false;
        bool isAnswered = false;
    };

    bool SettleOwedReplies(const modbus::Frame& request);
    /// A harmless read of the station. Its answer, even a refusal, settles what the station owes, and it
    /// shows whether the line echoes even when nobody answers.
    Sent Probe(std::uint8_t station, Deadline sendBy = kNever);
    Outcome Unanswered(const modbus::Frame& request, const Sent& sent, bool isTimed);
    /// How long the reply to a request is awaited once it has been sent.
    WaitClock::duration ReplyWait(const modbus::Frame& request) const;
    /// Sends the request, numbered on a TCP line and otherwise once the line is quiet, and waits for a frame
    /// that answers it.
    Sent Transact(const modbus::Frame& request, std::uint16_t transaction, const Turn& turn,
                  const Matcher& isAnswer);
    /// Takes in what arrives until the line has been quiet for as long as its framing asks before a request.
    /// False when that is not so by `until`, or the line closes or the run stops.
    bool AwaitQuiet(Deadline until);
    /// Is given the frames of the reply when `isAnswer` is; otherwise nothing that arrives is a reply. True
    /// when a frame answered, which `m_reply` then holds.
    bool TakeIn(QByteArrayView bytes, const Matcher& isAnswer = {});
    void NoteDropped(qsizetype byteCount);
    void NoteEcho(std::optional<EchoWatch::Echo> learned);
    Deadline QuietFrom() const;
    std::chrono::microseconds TimeOnWire(qsizetype byteCount) const;
    Outcome AfterSilence(const modbus::Frame& request);

    const Endpoint m_endpoint;
    /// How the trace names the line.
    const QString m_shownName;
    OwedReplies& m_owed;
    const WaitSignal& m_stop;
    UploadHandler m_onUpload;
    TcpConnector m_connector;
    ByteStream m_stream;
    LineSettings m_settings;
    modbus::FrameReader m_reader;
    std::uint16_t m_transaction;
    /// The bytes of the last request, whose memory serves the next.
    QByteArray m_sending;
    /// The frame last read, the last answer and its payload: their memory serves each next reply.
    modbus::Frame m_heard;
    modbus::Frame m_reply;
    QByteArray m_payload;
    /// On a serial line, when the last bytes came, or when the port was opened.
    Deadline m_lastHeard = {};
    int m_silences = 0;
    /// Without a transaction number, the copies of its own requests that the line hands back.
    EchoWatch m_echo;
    /// Whether the trace has told that the line echoes, and not since that it no longer does.
    bool m_isEchoTold = false;
    Trace* m_trace = nullptr;
    /// Bytes dropped since the trace last told of them.
    qsizetype m_droppedBytes = 0;
    Deadline m_nextDroppedNote = {};
};

}  // namespace vexo::comm
