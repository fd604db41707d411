#pragma once

#include "core/net/modbus/messages.h"

#include <QList>

#include <map>
#include <mutex>
#include <tuple>

namespace vexo {

/// Where the shipped register map puts the areas that do not start at address 0.
inline constexpr int kMemoryBase = 1000;    ///< M in the coils, AM in the holding registers.
inline constexpr int kFlagBase = 2000;      ///< F in the coils, AF in the holding registers.
inline constexpr int kRegisterBase = 3000;  ///< REG: two holding registers each, the low word first.

/// One station: its four tables, block parameters and password, and its answer to each request.
/// Any thread may use it.
class SimulatedController
{
public:
    /// Requests that reach beyond are refused.
    static constexpr int kEntriesPerTable = 10000;

    /// A bit reads as 0 or 1, a register with its sign.
    int Get(modbus::Table table, int address) const;
    void Set(modbus::Table table, int address, int value);

    /// The value text; "0" until one is set.
    QByteArray Parameter(int block, int type, int index) const;
    void SetParameter(int block, int type, int index, const QByteArray& value);
    void SetPassword(const QByteArray& password);

    modbus::Frame Answer(const modbus::Frame& request);

private:
    using Key = std::tuple<int, int, int>;

    modbus::Frame AnswerRead(const modbus::Frame& request) const;
    modbus::Frame AnswerWrite(const modbus::Frame& request, modbus::Table table);
    modbus::Frame AnswerWriteMany(const modbus::Frame& request, modbus::Table table);
    modbus::Frame AnswerParameter(const modbus::Frame& request);

    /// Recursive, so that a request is answered as a whole through the public accessors.
    mutable std::recursive_mutex m_mutex;
    std::map<std::pair<modbus::Table, int>, std::int16_t> m_entries;
    std::map<Key, QByteArray> m_parameters;
    QByteArray m_password;
};

/// One register of an upload frame: the upload code of its area, and its bits or words.
struct UploadRegister {
    std::uint8_t type = 0;
    QByteArray data;
};

modbus::Frame UploadFrame(std::uint8_t station, const QByteArray& commId,
                          const QList<UploadRegister>& registers);

}  // namespace vexo
