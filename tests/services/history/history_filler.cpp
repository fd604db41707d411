// history_filler FOLDER [FIRST [PERIOD SERIES]]: saves the values FIRST, FIRST + 1 ... (from 0) of the global
// variable "count" as the program in FOLDER would, one each PERIOD ms (1), each with the time of saving, and
// prints each after saving it. With each it saves the same value of SERIES - 1 more variables, "count 1" and
// on, as a scan of many values would. SIGTERM ends it as a program ends, by closing the database.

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

    const QStringList arguments = QCoreApplication::arguments();
    std::vector<vexo::CDataUnit> rows(std::max(1, arguments.value(4).toInt()));
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].table = vexo::kGlobalTableName;
        rows[i].name = i == 0 ? QString("count") : QString("count %1").arg(i);
    }
    double value = arguments.value(2).toDouble();
    QTimer saving;
    QObject::connect(&saving, &QTimer::timeout, [&] {
        const vexo::SYSTEMTIME now = vexo::GetLocalTime();
        for (vexo::CDataUnit& row : rows) {
            row.time = now;
            row.value = value;
        }
        if (database.SaveDeviceData(rows) != std::ssize(rows))
            QCoreApplication::exit(1);
        std::printf("%.0f\n", value++);
        std::fflush(stdout);
    });
    saving.start(std::max(1, arguments.value(3).toInt()));

    const vexo::EndSignals endSignals;
    QObject::connect(&endSignals, &vexo::EndSignals::Received, [] { QCoreApplication::quit(); });
    const int status = QCoreApplication::exec();
    return database.CloseDatabase() == 1 ? status : 2;
}
