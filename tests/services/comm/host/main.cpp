#include "core/device/realtime_record.h"
#include "core/engine/linquevard_dll.h"
#include "examples/simulator/simulator.h"

#include <cstring>
#include <thread>

using namespace vexo;
using namespace std::chrono_literals;

/// A host without an application object or event loop, outside the library's folder. Succeeds when a polled
/// value arrives from a controller that is named by its host name.
int main(int, char* argv[])
{
    Simulator simulator;
    simulator.Controller().Set(modbus::Table::InputRegisters, 0, 0x1234);
    CLinquevardDll library(QString::fromLocal8Bit(argv[1]));
    library.AddCommand(QString("NET<>1,1,%1,localhost<>Modbus-TCP").arg(simulator.Listen()),
                       "PLC,1,Get,AI,0,0,1,0");
    library.Start();

    std::vector<char> buffer(kRealtimeBufferSize);
    for (const Deadline end = WaitClock::now() + 30s; WaitClock::now() < end;
         std::this_thread::sleep_for(1ms)) {
        SHAREMEMORYDATA record;
        if (library.GetRealtimeData(buffer.data()) > 0)
            std::memcpy(&record, buffer.data() + sizeof(SHAREMEMORYHEAD), sizeof record);
        if (record.Data() == QByteArray("\x12\x34"))
            return EXIT_SUCCESS;
    }
    return EXIT_FAILURE;
}
