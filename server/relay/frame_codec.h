#pragma once

#include "core/net/modbus/frame.h"

#include <vector>

namespace vexo {

/// What a request is built from. The numbers are truncated, and missing parameters count as 0.
struct PlcRequest {
    double station = 0;
    double function = 0;
    std::vector<double> parameters = {};
};

/// A frame taken apart. Only `result` has a meaning unless it is `Parsed`.
struct PlcReply {
    enum class Result { ChecksumError = -1, FramingError = 0, Parsed = 1 };

    Result result = Result::FramingError;
    int station = 0;
    int function = 0;
    QByteArray payload = {};
};

/// Builds requests for the controllers and takes their replies apart. Any bytes may be handed to it.
class CPlcFrameCodec
{
public:
    /// The longest frame of the TCP framing: header, station, function and data.
    static constexpr int kMaxFrameSize = modbus::kTcpHeaderSize + 2 + modbus::kMaxDataSize;

    explicit CPlcFrameCodec(modbus::Framing framing = modbus::Framing::Tcp);

    /// Empty for a function that has no request, and for more parameters than a frame holds.
    QByteArray BuildRequest(const PlcRequest& request);
    PlcReply ParseReply(QByteArrayView frame) const;

    /// Whether the frame is whole and answers the request. An upload answers any; a refusal answers none.
    bool CheckReply(QByteArrayView frame, QByteArrayView request) const;
    /// Whether the frame is the exception reply of the station that the request went to.
    bool IsRefusal(QByteArrayView frame, QByteArrayView request) const;

    /// The station, or the address that a confirmation carries. Both are 0 for a frame that is too short.
    int Address(QByteArrayView frame) const;
    int Code(QByteArrayView frame) const;

private:
    /// One of the bytes from the station on; nothing beyond the end of the frame.
    std::optional<int> UnitByte(QByteArrayView frame, qsizetype index) const;
    bool IsWhole(QByteArrayView frame) const;

    modbus::Framing m_framing;
    std::uint16_t m_transaction = 0;
};

}  // namespace vexo
