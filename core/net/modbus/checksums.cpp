#include "core/net/modbus/checksums.h"

#include <array>

namespace vexo::modbus {
namespace {

constexpr std::uint16_t kReversedPolynomial = 0xA001;

constexpr auto kCrcOfByte = [] {
    std::array<std::uint16_t, 256> table = {};
    for (unsigned byte = 0; byte < table.size(); ++byte) {
        unsigned crc = byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? (crc >> 1) ^ kReversedPolynomial : crc >> 1;
        table[byte] = static_cast<std::uint16_t>(crc);
    }
    return table;
}();

}  // namespace

std::uint16_t Crc16(QByteArrayView bytes)
{
    std::uint16_t crc = 0xFFFF;
    for (const char byte : bytes)
        crc = (crc >> 8) ^ kCrcOfByte[static_cast<std::uint8_t>(crc ^ byte)];
    return crc;
}

std::uint8_t Lrc(QByteArrayView bytes)
{
    unsigned sum = 0;
    for (const char byte : bytes)
        sum += static_cast<std::uint8_t>(byte);
    return static_cast<std::uint8_t>(0 - sum);
}

}  // namespace vexo::modbus
