#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace vexo {

inline const QString kKindRs232 = QStringLiteral("RS232");
inline const QString kKindRs485 = QStringLiteral("RS485");
inline const QString kKindNet = QStringLiteral("NET");

enum class PeriodUnit : std::int32_t { Millisecond = 0, Second = 1, Minute = 2, Hour = 3 };

/// Every communication setting of one device. A new record holds the settings of a new device.
struct DEVICEPARAM {
    QString name;  ///< Empty asks for the default name.
    std::int32_t address = 1;
    std::int32_t port = 1;  ///< Serial port number, or TCP port.
    std::uint32_t baudRate = 9600;
    QString kind = kKindRs232;
    QString protocol = QStringLiteral("Modbus-RTU");
    bool useDomain = false;
    QString domainName;
    QString ipAddress = QStringLiteral("127.0.0.1");
    QString model = QStringLiteral("JRX-12DC-DA-R");
    std::array<bool, 32> extensions = {true};  ///< 0 is the controller itself, n its module "Ext.n".
    bool specifiedSpeed = false;               ///< Poll once a period instead of as fast as possible.
    float period = 0;
    PeriodUnit periodUnit = PeriodUnit::Second;
    std::int32_t timeout = 1500;  ///< Milliseconds.

    bool IsSerial() const { return kind == kKindRs232 || kind == kKindRs485; }
    bool IsNetwork() const { return kind == kKindNet; }
    const QString& Host() const { return useDomain ? domainName : ipAddress; }

    bool operator==(const DEVICEPARAM&) const = default;
};

/// The definition of one read block.
struct DEVICEDATAITEM {
    QString area;  ///< "I", "Q", "AI", "AQ", "F", "AF", "M", "AM", "REG" or "COMMSTATUS".
    std::int32_t module = 0;
    std::int32_t start = 0;
    std::int32_t count = 0;
    std::int32_t priority = 0;  ///< 0 high, 1 middle, 2 low.

    bool operator==(const DEVICEDATAITEM&) const = default;
};

/// One run of points in the frames of an upload block.
struct GPRSCUSTOMREGISTER {
    bool enabled = false;
    std::int32_t start = 0;
    std::int32_t count = 0;
    std::uint8_t type = 0;         ///< The upload code of an area.
    std::int32_t valueIndex = -1;  ///< Where its type byte lies in the last frame; -1 before the first.

    bool operator==(const GPRSCUSTOMREGISTER&) const = default;
};

/// The I/O sizes of a controller model, as the model library reports them. All zero for an unknown model.
struct DLLFORMQUESTRA {
    std::int32_t digitalInputs = 0;
    std::int32_t digitalOutputs = 0;
    std::int32_t analogInputs = 0;
    std::int32_t analogOutputs = 0;
    std::int32_t digitalModules = 0;
    std::int32_t analogModules = 0;
    std::int32_t moduleDigitalInputs = 0;
    std::int32_t moduleDigitalOutputs = 0;
    std::int32_t moduleAnalogInputs = 0;
    std::int32_t moduleAnalogOutputs = 0;
    std::int32_t flags = 0;
    std::int32_t analogFlags = 0;
    std::int32_t memoryAddresses = 0;  ///< Of each of the areas M, AM and REG.

    bool operator==(const DLLFORMQUESTRA&) const = default;
};
static_assert(sizeof(DLLFORMQUESTRA) == 52);

/// An opaque block that is only ever copied as a whole.
struct IO_INFO {
    std::array<std::uint8_t, 8200> bytes = {};
};

}  // namespace vexo
