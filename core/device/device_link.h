#pragma once

#include "core/device/device_param.h"

#include <QStringList>

// What follows from a device's settings: its link text, its default name, and whether it can join another.
namespace vexo {

/// Why two devices cannot be in one project.
enum class DeviceClash {
    None = 1,
    MixedSerialKinds = -1,
    Rs232PortInUse = -2,
    Rs485AddressInUse = -3,
    NetworkAddressInUse = -4,
    NameInUse = -5,
};

/// The station addresses that a run polls and writes. A frame has one byte for the address, and every station
/// obeys 0, the broadcast address, so that a write to it would reach them all.
inline constexpr int kFirstStationAddress = 1;
inline constexpr int kLastStationAddress = 255;

/// Why a run refuses a device at this station address, or empty when it takes it. The device dialogs refuse
/// the same addresses with the same reason.
QString StationAddressFault(int address);

/// The key by which the communication library knows a device, as "RS232<>1,1,9600,N,8,1<>Modbus-RTU".
/// Empty for an unknown kind.
QString FormatLinkText(const DEVICEPARAM& params);

/// As "RS485:COM[2]:Addr[5]".
QString FormatDeviceName(const DEVICEPARAM& params);
/// False for an empty name, and for one that looks like a default name but is not that of these settings.
bool IsDeviceNameConsistentWithParams(const DEVICEPARAM& params);
/// The pieces between separators, without the empty ones.
QStringList ParseCommParams(const QString& text, const QString& separator);

/// Ports and addresses clash only on the same serial port, or the same host and port.
DeviceClash FindClash(const DEVICEPARAM& present, const DEVICEPARAM& added);

}  // namespace vexo
