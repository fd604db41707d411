#pragma once

#include "core/device/device.h"
#include "core/platform/text.h"
#include "tests/support/test_support.h"

namespace vexo {

inline ClassTable DeviceClasses()
{
    ClassTable classes;
    AddDeviceClasses(classes);
    return classes;
}

/// A stored text of fewer than 255 bytes.
inline QByteArray StoredText(const QByteArray& text)
{
    return static_cast<char>(text.size()) + text;
}

/// Stored integers from 0 to 65535.
inline QByteArray StoredInts(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (const int value : values)
        bytes.append(static_cast<char>(value)).append(static_cast<char>(value >> 8)).append(2, '\0');
    return bytes;
}

/// A flag block that begins with `start`, in which a dot announces nothing.
inline QByteArray StoredFlags(QByteArray start, int size)
{
    return start.replace('.', '\xAA').leftJustified(size, '\xAA');
}

inline CVexoDeviceV2Obj DeviceWith(std::initializer_list<DEVICEDATAITEM> definitions)
{
    CVexoDeviceV2Obj device;
    device.SetDatas(std::vector<CDeviceDataObj>(definitions.begin(), definitions.end()));
    return device;
}

inline SHAREMEMORYDATA RecordFor(const CVexoDeviceV2Obj& device, RecordKind kind)
{
    SHAREMEMORYDATA record;
    record.kind = kind;
    record.address = device.GetAddress();
    record.SetLink(EncodeText(device.GetCommunicationParameter()));
    return record;
}

inline SHAREMEMORYDATA ReplyTo(const CVexoDeviceV2Obj& device, int blockIndex, const char* bytes)
{
    SHAREMEMORYDATA record = RecordFor(device, RecordKind::CyclicReply);
    record.SetCommand(EncodeText(device.GetCommand(blockIndex)));
    record.SetData(Hex(bytes));
    return record;
}

/// The sender ST01 with eight inputs and two analog inputs.
inline CDeviceDataUploadObj StationBlock()
{
    CDeviceDataUploadObj block;
    CDeviceDataUploadObj::Registers registers = block.GetData();
    registers[0] = {true, 0, 8, 1};
    registers[2] = {true, 0, 2, 11};
    block.SetCommID("ST01");
    block.SetData(registers);
    return block;
}

/// A frame of that sender: I001 and I003 are on, AI001 is -2 and AI002 is 16.
constexpr const char* kStationFrame = "00 00 00 00 00 11 01 8B 0E 04 53 54 30 31 01 01 05 0B 04 FF FE 00 10";

}  // namespace vexo
