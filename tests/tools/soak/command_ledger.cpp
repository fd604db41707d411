#include "tests/tools/soak/command_ledger.h"

#include <QDateTime>

namespace vexo {
namespace {

qint64 Now()
{
    const QDateTime now = QDateTime::currentDateTime();
    return now.toMSecsSinceEpoch() + now.offsetFromUtc() * 1000LL;
}

}  // namespace

CommandLedger::CommandLedger(Simulator& simulator)
    : m_simulator(simulator)
    , m_controller(simulator.Controller())
{
    m_simulator.Observe([this](const modbus::Frame& request) { NoteRequest(request); });
}

CommandLedger::~CommandLedger()
{
    m_simulator.Observe({});
}

void CommandLedger::NoteClick(int coil)
{
    m_clicks[coil].push_back(Now());
}

void CommandLedger::NoteRequest(const modbus::Frame& request)
{
    const std::scoped_lock lock(m_mutex);
    SettleLastWrite();
    if (request.function == modbus::Function::WriteCoil)
        m_lastWrite = Write{modbus::WordAt(request.data, 0), modbus::WordAt(request.data, 2) != 0, Now()};
}

/// A request is seen before the controller obeys or refuses it, so its effect is looked for afterwards.
void CommandLedger::SettleLastWrite()
{
    const std::optional<Write> write = std::exchange(m_lastWrite, {});
    if (write && (m_controller.Get(modbus::Table::Coils, write->coil) != 0) == write->value)
        m_writes[write->coil].push_back(write->time);
}

CommandLedger::Verdict CommandLedger::Judge(int coil, const QStringList& reports)
{
    const std::scoped_lock lock(m_mutex);
    SettleLastWrite();
    const std::vector<qint64>& clicks = m_clicks[coil];
    const std::vector<qint64>& writes = m_writes[coil];
    Verdict verdict{.clicks = static_cast<int>(clicks.size()), .carriedOut = static_cast<int>(writes.size())};

    auto click = clicks.begin();
    auto unclaimed = writes.begin();
    for (const QString& report : reports) {
        const qint64 clickTime = click == clicks.end() ? Now() : *click++;
        if (!report.endsWith("succeed!")) {
            ++verdict.failed;
            continue;
        }
        ++verdict.succeeded;
        unclaimed = std::lower_bound(unclaimed, writes.end(), clickTime);
        if (unclaimed != writes.end() && *unclaimed <= report.section(' ', 0, 0).toLongLong())
            ++unclaimed;
        else
            ++verdict.unfounded;
    }
    return verdict;
}

}  // namespace vexo
