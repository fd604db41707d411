// history_filler FOLDER [FIRST]: saves the values FIRST, FIRST + 1 ... (from 0) of the global variable
// "count" as the program in FOLDER would, each with the time of saving, and prints each. SIGTERM ends it as a
// program ends, by closing the database.

#include "core/engine/database_dll.h"
#include "core/platform/end_signals.h"
#include "core/platform/paths.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    vexo::SetProgramFolder(QCoreApplication::arguments().value(1));
    vexo::CDatabaseDLL database;
    database.OpenDatabase();

    vexo::CDataUnit row;
    row.table = vexo::kGlobalTableName;
    row.name = "count";
    row.value = QCoreApplication::arguments().value(2).toDouble();
    QTimer saving;
    QObject::connect(&saving, &QTimer::timeout, [&] {
        row.time = vexo::GetLocalTime();
        if (database.SaveDeviceData({&row, 1}) != 1)
            QCoreApplication::exit(1);
        std::printf("%.0f\n", row.value++);
        std::fflush(stdout);
    });
    saving.start(1);

    const vexo::EndSignals endSignals;
    QObject::connect(&endSignals, &vexo::EndSignals::Received, [] { QCoreApplication::quit(); });
    const int status = QCoreApplication::exec();
    return database.CloseDatabase() == 1 ? status : 2;
}
