#include "core/net/modbus/frame_reader.h"

#include "core/net/modbus/checksums.h"

#include <algorithm>

namespace vexo::modbus {
namespace {

constexpr int kHeadSize = 2;  // station and function
constexpr int kCrcSize = 2;
constexpr int kMaxBodySize = kHeadSize + kMaxDataSize;
constexpr int kMaxAsciiSize = 1 + 2 * (kMaxBodySize + 1) + 2;

/// The data of a function: so many fixed bytes, of which the last may count the bytes that follow.
struct DataLayout {
    int fixedSize = 0;
    bool endsInCount = false;
};

std::optional<DataLayout> LayoutOf(Function function, Direction direction)
{
    constexpr DataLayout kTwoWords = {4, false};
    constexpr DataLayout kCounted = {1, true};
    const bool isRequest = direction == Direction::Requests;
    switch (function) {
    case Function::ReadCoils:
    case Function::ReadDiscreteInputs:
    case Function::ReadHoldingRegisters:
    case Function::ReadInputRegisters:
        return isRequest ? kTwoWords : kCounted;
    case Function::WriteCoil:
    case Function::WriteRegister:
        return kTwoWords;
    case Function::WriteCoils:
    case Function::WriteRegisters:
        return isRequest ? DataLayout{5, true} : kTwoWords;
    case Function::GetParameter:
    case Function::SetParameter:
    case Function::GetPassword:
        return kCounted;
    case Function::ConfirmAddress:
    case Function::Upload:
        return isRequest ? DataLayout{} : kCounted;
    }
    if (!isRequest && ExceptionTo(function) == function)
        return DataLayout{1, false};
    return std::nullopt;
}

/// The least size of an RTU frame that starts with these bytes; nothing when none can.
std::optional<qsizetype> RtuSize(QByteArrayView bytes, Direction direction)
{
    if (bytes.size() < kHeadSize)
        return kHeadSize + kCrcSize;
    const auto layout = LayoutOf(static_cast<Function>(bytes[1]), direction);
    if (!layout)
        return std::nullopt;
    qsizetype bodySize = kHeadSize + layout->fixedSize;
    if (layout->endsInCount && bytes.size() >= bodySize)
        bodySize += ByteAt(bytes, bodySize - 1);
    if (bodySize > kMaxBodySize)
        return std::nullopt;
    return bodySize + kCrcSize;
}

/// Fills the frame from its station, function and data. A reader's caller mostly hands in the same frame
/// each time, whose data then keeps its memory.
void FillFrame(Frame& frame, QByteArrayView body, std::uint16_t transaction = 0)
{
    frame.station = ByteAt(body, 0);
    frame.function = static_cast<Function>(body[1]);
    frame.transaction = transaction;
    CopyBytes(frame.data, body.sliced(kHeadSize));
}

/// The frame in a line that runs from ":" to LF.
bool DecodeAscii(QByteArrayView line, Frame& frame)
{
    if (line.size() > kMaxAsciiSize || !line.endsWith("\r\n"))
        return false;
    const QByteArray digits = line.sliced(1).chopped(2).toByteArray();
    const QByteArray bytes = QByteArray::fromHex(digits);
    const bool wasHex = bytes.toHex() == digits.toLower();
    if (!wasHex || bytes.size() <= kHeadSize || Lrc(bytes) != 0)
        return false;
    FillFrame(frame, QByteArrayView(bytes).chopped(1));
    return true;
}

bool IsTcpHeader(QByteArrayView bytes)
{
    const int bodySize = WordAt(bytes, 4);
    return WordAt(bytes, 2) == 0 && bodySize >= kHeadSize && bodySize <= kMaxBodySize;
}

}  // namespace

FrameReader::FrameReader(Framing framing, Direction direction)
    : m_framing(framing)
    , m_direction(direction)
{}

void FrameReader::Reset()
{
    m_buffer.resize(0);
    m_lent = {};
    m_skipped = 0;
    m_awaited.reset();
}

void FrameReader::Append(QByteArrayView bytes)
{
    KeepLent();
    // Mostly the buffer is empty and a whole reply comes: it takes the bytes in the memory that it has.
    if (m_buffer.isEmpty())
        CopyBytes(m_buffer, bytes);
    else
        m_buffer.append(bytes);
}

void FrameReader::Lend(QByteArrayView bytes)
{
    KeepLent();
    // Mostly the buffer is empty and a whole reply comes, which is read where it lies.
    if (m_buffer.isEmpty())
        m_lent = bytes;
    else
        m_buffer.append(bytes);
}

void FrameReader::KeepLent()
{
    if (m_lent.isEmpty())
        return;
    if (m_buffer.isEmpty())
        CopyBytes(m_buffer, m_lent);
    else
        m_buffer.append(m_lent);
    m_lent = {};
}

std::optional<Frame> FrameReader::Next()
{
    Frame frame;
    if (Next(frame))
        return frame;
    return std::nullopt;
}

bool FrameReader::Next(Frame& frame)
{
    if (m_framing == Framing::Tcp && NextLentTcp(frame))
        return true;
    KeepLent();
    switch (m_framing) {
    case Framing::Rtu:
        return NextRtu(frame);
    case Framing::Ascii:
        return NextAscii(frame);
    case Framing::Tcp:
        return NextTcp(frame);
    }
    return false;
}

void FrameReader::Await(const Frame& request)
{
    m_awaited = request;
}

bool FrameReader::NextRtu(Frame& frame)
{
    // Noise can look like the start of a long frame, so the search goes on behind an unfinished one.
    qsizetype firstUnfinished = m_buffer.size();
    for (qsizetype offset = 0; offset < m_buffer.size(); ++offset) {
        const QByteArrayView rest = QByteArrayView(m_buffer).sliced(offset);
        const auto size = RtuSize(rest, m_direction);
        if (size && *size > rest.size()) {
            firstUnfinished = std::min(firstUnfinished, offset);
            if (BeginsAwaitedReply(rest))
                break;
        } else if (size && Crc16(rest.first(*size)) == 0) {
            FillFrame(frame, rest.first(*size - kCrcSize));
            Skip(offset);
            Consume(*size);
            return true;
        }
    }
    Skip(firstUnfinished);
    return false;
}

bool FrameReader::NextAscii(Frame& frame)
{
    for (qsizetype end = m_buffer.indexOf('\n'); end >= 0; end = m_buffer.indexOf('\n')) {
        const qsizetype start = m_buffer.lastIndexOf(':', end);
        const qsizetype size = end + 1 - start;
        if (start >= 0 && DecodeAscii(QByteArrayView(m_buffer).sliced(start, size), frame)) {
            Skip(start);
            Consume(size);
            return true;
        }
        Skip(end + 1);
    }
    const qsizetype start = m_buffer.lastIndexOf(':');
    const bool mayBecomeFrame = start >= 0 && m_buffer.size() - start < kMaxAsciiSize;
    Skip(mayBecomeFrame ? start : m_buffer.size());
    return false;
}

bool FrameReader::NextTcp(Frame& frame)
{
    while (m_buffer.size() >= kTcpHeaderSize && !IsTcpHeader(m_buffer))
        Skip(1);
    if (m_buffer.size() < kTcpHeaderSize)
        return false;
    const int bodySize = WordAt(m_buffer, 4);
    if (m_buffer.size() < kTcpHeaderSize + bodySize)
        return false;

    FillFrame(frame, QByteArrayView(m_buffer).sliced(kTcpHeaderSize, bodySize), WordAt(m_buffer, 0));
    Consume(kTcpHeaderSize + bodySize);
    return true;
}

bool FrameReader::NextLentTcp(Frame& frame)
{
    if (m_lent.size() < kTcpHeaderSize || !IsTcpHeader(m_lent))
        return false;
    const int bodySize = WordAt(m_lent, 4);
    if (m_lent.size() < kTcpHeaderSize + bodySize)
        return false;
    FillFrame(frame, m_lent.sliced(kTcpHeaderSize, bodySize), WordAt(m_lent, 0));
    m_lent = m_lent.sliced(kTcpHeaderSize + bodySize);
    return true;
}

bool FrameReader::BeginsAwaitedReply(QByteArrayView bytes) const
{
    return m_awaited && bytes.size() >= kHeadSize && ByteAt(bytes, 0) == m_awaited->station &&
           static_cast<Function>(bytes[1]) == m_awaited->function;
}

void FrameReader::Skip(qsizetype count)
{
    Consume(count);
    m_skipped += count;
}

// Most reads bring whole frames, after which the buffer starts again at the front of its memory.
void FrameReader::Consume(qsizetype count)
{
    if (count >= m_buffer.size())
        m_buffer.resize(0);
    else
        m_buffer.remove(0, count);
}

}  // namespace vexo::modbus
