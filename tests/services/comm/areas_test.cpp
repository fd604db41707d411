#include "examples/simulator/simulator.h"
#include "tests/services/comm/comm_run.h"
#include "tests/services/comm/reference/reference_server.h"

namespace vexo {
namespace {

using modbus::Table;

/// The tables of whichever station a test talks to.
struct Memory {
    std::function<int(Table, int address)> get;
    std::function<void(Table, int address, int value)> set;
};

Memory MemoryOf(SimulatedController& controller)
{
    return {[&](Table table, int address) { return controller.Get(table, address) & 0xFFFF; },
            [&](Table table, int address, int value) { controller.Set(table, address, value); }};
}

Memory MemoryOf(ReferenceServer& server)
{
    const auto get = [&server](Table table, int address) {
        return server.WithTables([&](modbus_mapping_t& tables) -> int {
            return table == Table::Coils ? tables.tab_bits[address] : tables.tab_registers[address];
        });
    };
    const auto set = [&server](Table table, int address, int value) {
        server.WithTables([&](modbus_mapping_t& tables) {
            if (modbus::HoldsBits(table))
                (table == Table::Coils ? tables.tab_bits : tables.tab_input_bits)[address] = value != 0;
            else
                (table == Table::HoldingRegisters ? tables.tab_registers
                                                  : tables.tab_input_registers)[address] =
                    static_cast<std::uint16_t>(value);
        });
    };
    return {get, set};
}

const struct {
    const char* poll;
    Table table;
    int address;
    int value;
    QByteArray bytes;
} kReads[] = {
    {"Get,I,0,0,12,0", Table::DiscreteInputs, 9, 1, Hex("00 02")},
    {"Get,I,2,1,4,0", Table::DiscreteInputs, 24, 1, Hex("04")},
    {"Get,Q,1,2,4,1", Table::Coils, 11, 1, Hex("02")},
    {"Get,M,0,8,8,2", Table::Coils, 1015, 1, Hex("80")},
    {"Get,F,0,0,3,0", Table::Coils, 2000, 1, Hex("01")},
    {"Get,AI,1,1,2,0", Table::InputRegisters, 10, -2, Hex("00 00 FF FE")},
    {"Get,AQ,2,1,1,0", Table::HoldingRegisters, 9, 0x1234, Hex("12 34")},
    {"Get,AM,0,5,1,0", Table::HoldingRegisters, 1005, 7, Hex("00 07")},
    {"Get,AF,0,6,1,0", Table::HoldingRegisters, 2006, 8, Hex("00 08")},
    {"Get,REG,0,100,1,0", Table::HoldingRegisters, 3201, 2, Hex("00 00 00 02")},
    // These two need a second request.
    {"Get,AM,0,100,129,0", Table::HoldingRegisters, 1228, 9, QByteArray(257, '\0') + Hex("09")},
    {"Get,I,0,100,2072,0", Table::DiscreteInputs, 2171, 1, QByteArray(258, '\0') + Hex("80")},
};

const struct {
    const char* command;
    Table table;
    int address;
    std::vector<int> entries;
} kWrites[] = {
    {"Set,Q,2,3,1,0,1", Table::Coils, 19, {1, 0}},
    {"Set,Q,2,3,1,0,0", Table::Coils, 19, {0, 0}},
    {"Set,M,0,40,1,0,1", Table::Coils, 1040, {1, 0}},
    {"Set,F,0,41,1,0,1", Table::Coils, 2041, {1, 0}},
    {"Set,AQ,1,1,1,0,-32768", Table::HoldingRegisters, 5, {0x8000, 0}},
    {"Set,AM,0,42,1,0,32767", Table::HoldingRegisters, 1042, {0x7FFF, 0}},
    {"Set,AF,0,43,1,0,12.6", Table::HoldingRegisters, 2043, {13, 0}},
    {"Set,REG,0,7,1,0,1234567", Table::HoldingRegisters, 3014, {0xD687, 0x0012, 0}},
    {"Set,REG,0,7,1,0,-2", Table::HoldingRegisters, 3014, {0xFFFE, 0xFFFF, 0}},
};

void ExpectEveryAreaWorks(CommRun& run, const QString& link, const Memory& memory)
{
    for (const auto& read : kReads) {
        memory.set(read.table, read.address, read.value);
        run.AddDevice(link, {read.poll});
    }
    ASSERT_EQ(run.library.Start(), 1);
    for (const auto& read : kReads)
        ASSERT_TRUE(run.Reads(link, read.poll, read.bytes)) << read.poll << '\n' << run.library.GetCommShow();

    for (const auto& write : kWrites) {
        EXPECT_EQ(run.Send(link, write.command).result, 1) << write.command;
        int address = write.address;
        for (const int entry : write.entries)
            EXPECT_EQ(memory.get(write.table, address++), entry) << write.command;
    }
    const SHAREMEMORYDATA refused = run.Send(link, "Set,AM,0,20000,1,0,1");
    EXPECT_EQ(refused.result, 0);
    EXPECT_EQ(refused.password[0], 2) << "the exception code of an illegal address";
    EXPECT_EQ(run.statuses[link.toUtf8()], QByteArrayList{"OK"});
}

TEST(CommAreas, AgainstLibmodbusOverTcp)
{
    ReferenceServer server(ReferenceServer::Transport::Tcp);
    CommRun run;
    ExpectEveryAreaWorks(run, NetLink(server.Port()), MemoryOf(server));
}

TEST(CommAreas, AgainstLibmodbusOverRtu)
{
    ReferenceServer server(ReferenceServer::Transport::RtuOnPseudoTerminal);
    CommRun run;
    run.UseSerialDevice(server.SerialDevice());
    ExpectEveryAreaWorks(run, SerialLink("Modbus-RTU"), MemoryOf(server));
}

TEST(CommAreas, AgainstTheSimulatorInAscii)
{
    Simulator simulator(modbus::Framing::Ascii);
    CommRun run;
    run.UseSerialDevice(simulator.OpenSerialDevice());
    ExpectEveryAreaWorks(run, SerialLink("Modbus-ASCII"), MemoryOf(simulator.Controller()));
}

TEST(CommAreas, AnEditedMapMovesAnAreaAndABrokenEntryIsNeverGuessed)
{
    Simulator simulator;
    simulator.Controller().Set(Table::HoldingRegisters, 42, 5);
    const QString link = NetLink(simulator.Listen());
    CommRun run;
    run.folder.Write("Protocol/modbus.ini", "[AI]\nTable=Holding Registers\nBase=40\n"
                                            "[AQ]\nTable=holding registers\nBase=4O\n"
                                            "[Q]\nTable=holding registers\nBase=0\n");
    run.AddDevice(link, {"Get,AI,0,2,1,0"});
    run.library.Start();
    EXPECT_TRUE(run.Reads(link, "Get,AI,0,2,1,0", Hex("00 05")));
    for (const char* command : {"Set,AQ,0,0,1,0,1", "Set,Q,0,0,1,0,1", "Set,M,0,0,1,0,1"})
        EXPECT_EQ(run.Send(link, command).result, 0) << command;
}

}  // namespace
}  // namespace vexo
