#pragma once

#include "core/device/device_param.h"
#include "core/device/realtime_record.h"
#include "core/engine/linquevard_dll.h"
#include "tests/support/test_support.h"

#include <map>

namespace vexo {

/// Long enough that a busy machine causes no time-out.
inline constexpr int kPatientMs = 20'000;

QString NetLink(int port, const QString& protocol = "Modbus-TCP", int station = 1);
QString SerialLink(const QString& protocol, int station = 1);

/// A run of the real library in a program folder of its own, and everything that it has reported.
/// Commands are given without their model and station.
class CommRun
{
public:
    CommRun();

    /// Makes the device serial port 7, which `SerialLink` names.
    void UseSerialDevice(const QString& path);
    /// A period of 0 is the fastest speed.
    void AddDevice(const QString& link, const QStringList& polls, int timeoutMs = kPatientMs,
                   int periodMs = 5);

    /// Takes the records that have come since the last call.
    std::vector<SHAREMEMORYDATA> Fetch();
    /// Fetches until the condition holds.
    [[nodiscard]] bool Until(const std::function<bool()>& condition);
    /// Whether the block comes to hold these bytes, with its device working.
    [[nodiscard]] bool Reads(const QString& link, const QString& poll, const QByteArray& bytes);
    [[nodiscard]] bool Becomes(const QString& link, const QByteArray& status);
    /// Sends a command and waits for its reply record. The result is -1 when the library did not accept it.
    SHAREMEMORYDATA Send(const QString& link, const QString& command, const QString& tag = {});

    static QString FullCommand(const QString& link, const QString& command);
    std::vector<SHAREMEMORYDATA> RecordsOf(RecordKind kind) const;

    ScratchProgramFolder folder;
    CLinquevardDll library;
    /// Every status text of each link text, in order.
    std::map<QByteArray, QByteArrayList> statuses;

private:
    std::vector<char> m_buffer;
    std::vector<SHAREMEMORYDATA> m_records;
    /// By link text and command; cleared on "ERROR", as a device does.
    std::map<QByteArray, std::map<QByteArray, QByteArray>> m_values;
};

}  // namespace vexo
