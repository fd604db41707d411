#pragma once

#include <QByteArrayView>

#include <cstdint>

namespace vexo::modbus {

/// CRC-16/MODBUS. The RTU framing sends its low byte first.
std::uint16_t Crc16(QByteArrayView bytes);

/// The two's complement of the sum of the bytes, as the ASCII framing sends it.
std::uint8_t Lrc(QByteArrayView bytes);

}  // namespace vexo::modbus
