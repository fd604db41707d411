// history_filler FOLDER: saves the values 0, 1, 2 ... of the global variable "count" as the program in FOLDER
// would, and prints each, until it is killed.

#include "core/engine/database_dll.h"
#include "core/platform/paths.h"

#include <QCoreApplication>

#include <cstdio>
#include <thread>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    vexo::SetProgramFolder(QCoreApplication::arguments().value(1));
    vexo::CDatabaseDLL database;
    database.OpenDatabase();

    vexo::CDataUnit row;
    row.table = vexo::kGlobalTableName;
    row.name = "count";
    row.time = vexo::GetLocalTime();
    for (; database.SaveDeviceData({&row, 1}) == 1; ++row.value) {
        std::printf("%.0f\n", row.value);
        std::fflush(stdout);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return 1;
}
