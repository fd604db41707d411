#pragma once

#include "core/net/modbus/frame.h"

#include <QByteArrayList>

namespace vexo {

/// What can go wrong with one reply. The request is carried out in every case but `Refusal`.
enum class Fault {
    None,
    Silence,       ///< No reply.
    Late,          ///< The reply is held back until the next request arrives, and goes out before that one's.
    Pieces,        ///< The reply comes a few bytes at a time.
    Doubled,       ///< The reply comes twice, in one piece.
    Noise,         ///< Stray bytes, then the reply.
    Garbage,       ///< Stray bytes instead of the reply.
    Truncated,     ///< The end of the reply is missing.
    BadChecksum,   ///< The data were changed on the way. The TCP framing has no checksum: its header is
                   ///< spoilt.
    WrongStation,  ///< Other data, from another station.
    WrongLength,   ///< Other data, and more than was asked for.
    Refusal,       ///< The exception "device failure".
    Reset,         ///< The connection is reset instead. On a serial line this is silence.
};

/// The pieces in which a reply goes out under a fault.
QByteArrayList SpoiledReply(Fault fault, modbus::Framing framing, const modbus::Frame& reply);

}  // namespace vexo
