#include "benchmarks/support/large_plant.h"
#include "benchmarks/support/measure.h"
#include "core/model/project.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

/// Also gives the size of its file.
double MeasureLoadMs(int devices, double* fileMb = nullptr)
{
    using namespace vexo;
    const QTemporaryDir folder;
    const QString path = folder.filePath("plant.vxpj");
    CProjectObj plant;
    BuildLargePlant(plant, devices);
    if (!plant.Store(path))
        std::exit(1);
    if (fileMb)
        *fileMb = static_cast<double>(QFileInfo(path).size()) / (1024 * 1024);

    // All stay until the end, so that the small project does not load into memory that is already warm.
    std::array<CProjectObj, 5> loaded;
    size_t next = 0;
    return MeasureMedianMs(loaded.size(), [&] {
        if (!loaded.at(next++).Load(path))
            std::exit(1);
    });
}

}  // namespace

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    const double tenth = MeasureLoadMs(25);
    double fileMb = 0;
    const double whole = MeasureLoadMs(250, &fileMb);
    vexo::Report("load_tenth_ms", tenth);
    vexo::Report("load_ms", whole);
    vexo::Report("load_growth", whole / tenth);
    vexo::Report("load_file_mb", fileMb);
}
