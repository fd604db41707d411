#pragma once

#include "examples/simulator/simulator.h"

#include <QStringList>

namespace vexo {

/// Notes each click on an output's switch and each write that the controller carries out, so that the
/// station's reports can be held against both. Times are milliseconds of local time, as in the event log.
class CommandLedger
{
public:
    struct Verdict {
        int clicks = 0;
        int carriedOut = 0;
        int succeeded = 0;
        int failed = 0;
        /// Successes without a write of their own between the click and the report.
        int unfounded = 0;
    };

    explicit CommandLedger(Simulator& simulator);
    ~CommandLedger();

    void NoteClick(int coil);
    /// The reports are the output's events in their order, each as "time text".
    Verdict Judge(int coil, const QStringList& reports);

private:
    struct Write {
        int coil;
        bool value;
        qint64 time;
    };

    void NoteRequest(const modbus::Frame& request);
    void SettleLastWrite();

    Simulator& m_simulator;
    SimulatedController& m_controller;
    std::map<int, std::vector<qint64>> m_clicks;

    std::mutex m_mutex;
    std::optional<Write> m_lastWrite;
    std::map<int, std::vector<qint64>> m_writes;
};

}  // namespace vexo
