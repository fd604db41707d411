#pragma once

#include "core/platform/streams/byte_stream.h"

namespace vexo {

/// The system's name of serial port 1, 2, ...
QString DefaultSerialDevice(int port);

/// Opens a serial line with 8 data bits, no parity and 1 stop bit. A line that another master holds is
/// refused.
ByteStream OpenSerial(const QString& device, int baudRate);
bool SetBaudRate(const ByteStream& line, int baudRate);

/// A serial line without hardware: what is written to `stream` arrives at the device `path`.
struct PseudoTerminal {
    ByteStream stream;
    QString path;
    /// While the device is held open, `stream` outlives the programs that open and close it.
    Descriptor device;
};

/// The path is empty when the system has none to give.
PseudoTerminal OpenPseudoTerminal();

}  // namespace vexo
