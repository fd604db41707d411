#pragma once

#include "services/comm/line.h"
#include "services/comm/trace.h"
#include "tests/services/comm/chatty_stations.h"

#include <gtest/gtest.h>

#include <ostream>

namespace vexo {

/// A framing without transaction numbers, and whether it runs over a serial line or a TCP connection.
struct Wiring {
    const char* name;
    modbus::Framing framing;
    bool isSerial;
};

inline void PrintTo(const Wiring& wiring, std::ostream* out)
{
    *out << wiring.name;
}

inline constexpr Wiring kUnnumberedWirings[] = {
    {"RtuOverSerial", modbus::Framing::Rtu, true},
    {"AsciiOverSerial", modbus::Framing::Ascii, true},
    {"RtuOverNetwork", modbus::Framing::Rtu, false},
    {"AsciiOverNetwork", modbus::Framing::Ascii, false},
};

inline constexpr int kWiredBaudRate = 19200;
inline constexpr std::chrono::milliseconds kWiredTimeout{150};

/// Stations on one line, and the settings of a line to them, wired as the test's parameter says.
class WiredLineTest : public testing::TestWithParam<Wiring>
{
protected:
    ChattyStations m_stations{GetParam().framing};
    const comm::Endpoint m_endpoint = GetParam().isSerial
                                          ? comm::Endpoint{true, m_stations.OpenSerialDevice()}
                                          : comm::Endpoint{false, "127.0.0.1", m_stations.Listen()};
    const comm::LineSettings m_settings = {GetParam().framing, kWiredBaudRate, kWiredTimeout};
    WaitSignal m_stop;
    comm::Trace m_trace;
};

}  // namespace vexo
