#include "examples/simulator/simulated_controller.h"

namespace vexo {

using namespace modbus;

namespace {

constexpr int kAddressAndCountSize = 4;
constexpr int kMaxReadSize = 250;
constexpr int kParameterKeyFields = 3;

bool Exists(int address, int count)
{
    return address + count <= SimulatedController::kEntriesPerTable;
}

}  // namespace

int SimulatedController::Get(Table table, int address) const
{
    const std::scoped_lock lock(m_mutex);
    const auto found = m_entries.find({table, address});
    return found == m_entries.end() ? 0 : found->second;
}

void SimulatedController::Set(Table table, int address, int value)
{
    const std::scoped_lock lock(m_mutex);
    m_entries[{table, address}] = static_cast<std::int16_t>(HoldsBits(table) ? value != 0 : value);
}

QByteArray SimulatedController::Parameter(int block, int type, int index) const
{
    const std::scoped_lock lock(m_mutex);
    const auto found = m_parameters.find({block, type, index});
    return found == m_parameters.end() ? "0" : found->second;
}

void SimulatedController::SetParameter(int block, int type, int index, const QByteArray& value)
{
    const std::scoped_lock lock(m_mutex);
    m_parameters[{block, type, index}] = value;
}

void SimulatedController::SetPassword(const QByteArray& password)
{
    const std::scoped_lock lock(m_mutex);
    m_password = password;
}

Frame SimulatedController::Answer(const Frame& request)
{
    const std::scoped_lock lock(m_mutex);
    switch (request.function) {
    case Function::ReadCoils:
    case Function::ReadDiscreteInputs:
    case Function::ReadHoldingRegisters:
    case Function::ReadInputRegisters:
        return AnswerRead(request);
    case Function::WriteCoil:
        return AnswerWrite(request, Table::Coils);
    case Function::WriteRegister:
        return AnswerWrite(request, Table::HoldingRegisters);
    case Function::WriteCoils:
        return AnswerWriteMany(request, Table::Coils);
    case Function::WriteRegisters:
        return AnswerWriteMany(request, Table::HoldingRegisters);
    case Function::GetParameter:
    case Function::SetParameter:
        return AnswerParameter(request);
    case Function::GetPassword:
        return ReplyTo(request, Counted(m_password));
    default:
        return ExceptionReply(request, ExceptionCode::IllegalFunction);
    }
}

Frame SimulatedController::AnswerRead(const Frame& request) const
{
    if (request.data.size() != kAddressAndCountSize)
        return ExceptionReply(request, ExceptionCode::IllegalValue);
    const auto table = static_cast<Table>(request.function);
    const int address = WordAt(request.data, 0);
    const int count = WordAt(request.data, 2);
    if (count == 0 || DataSize(table, count) > kMaxReadSize)
        return ExceptionReply(request, ExceptionCode::IllegalValue);
    if (!Exists(address, count))
        return ExceptionReply(request, ExceptionCode::IllegalAddress);

    QByteArray entries(HoldsBits(table) ? DataSize(table, count) : 0, '\0');
    for (int i = 0; i < count; ++i) {
        const int value = Get(table, address + i);
        if (HoldsBits(table))
            entries[i / 8] = static_cast<char>(entries[i / 8] | value << (i % 8));
        else
            AppendWord(entries, value);
    }
    return ReplyTo(request, Counted(entries));
}

Frame SimulatedController::AnswerWrite(const Frame& request, Table table)
{
    if (request.data.size() != kAddressAndCountSize)
        return ExceptionReply(request, ExceptionCode::IllegalValue);
    const int address = WordAt(request.data, 0);
    const int value = WordAt(request.data, 2);
    if (HoldsBits(table) && value != 0 && value != kCoilOn)
        return ExceptionReply(request, ExceptionCode::IllegalValue);
    if (!Exists(address, 1))
        return ExceptionReply(request, ExceptionCode::IllegalAddress);
    Set(table, address, value);
    return request;
}

Frame SimulatedController::AnswerWriteMany(const Frame& request, Table table)
{
    const auto entries = Uncounted(request.data.mid(kAddressAndCountSize));
    if (!entries || entries->size() != DataSize(table, WordAt(request.data, 2)))
        return ExceptionReply(request, ExceptionCode::IllegalValue);
    const int address = WordAt(request.data, 0);
    const int count = WordAt(request.data, 2);
    if (!Exists(address, count))
        return ExceptionReply(request, ExceptionCode::IllegalAddress);
    for (int i = 0; i < count; ++i)
        Set(table, address + i,
            HoldsBits(table) ? ByteAt(*entries, i / 8) >> (i % 8) & 1 : WordAt(*entries, 2 * i));
    return ReplyTo(request, request.data.first(kAddressAndCountSize));
}

Frame SimulatedController::AnswerParameter(const Frame& request)
{
    const bool isWrite = request.function == Function::SetParameter;
    const QByteArrayList fields = Uncounted(request.data).value_or(QByteArray()).split(',');
    if (isWrite ? fields.size() <= kParameterKeyFields : fields.size() != kParameterKeyFields)
        return ExceptionReply(request, ExceptionCode::IllegalValue);
    const int block = fields[0].toInt();
    const int type = fields[1].toInt();
    const int index = fields[2].toInt();
    if (!isWrite)
        return ReplyTo(request, Counted(Parameter(block, type, index)));
    SetParameter(block, type, index, fields.sliced(kParameterKeyFields).join(','));
    return ReplyTo(request, Counted({}));
}

Frame UploadFrame(std::uint8_t station, const QByteArray& commId, const QList<UploadRegister>& registers)
{
    QByteArray content = Counted(commId);
    for (const UploadRegister& entry : registers)
        content.append(static_cast<char>(entry.type)).append(Counted(entry.data));
    return {station, Function::Upload, Counted(content)};
}

}  // namespace vexo
