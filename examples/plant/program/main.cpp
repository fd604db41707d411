#include "core/model/project.h"
#include "core/platform/ini.h"
#include "core/platform/paths.h"
#include "examples/plant/example_plant.h"
#include "package/converter/prismaturnelle_dll.h"

#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

namespace vexo {
namespace {

bool Write(const QString& path)
{
    CProjectObj project;
    BuildExamplePlant(project);
    return project.Store(path);
}

/// Makes the example, with whatever the designer has changed in it, the station's project.
bool Publish()
{
    const QString published = CPrismaturnelleDll().ConvertToBin(ProgramPath("Project/example.vxpj"));
    if (!published.isEmpty() &&
        CIni("vexoRunstage.ini", "Default").WriteString("Project", QFileInfo(published).fileName()))
        return true;
    std::fputs("The example cannot be published.\n", stderr);
    return false;
}

}  // namespace
}  // namespace vexo

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == "write")
        return vexo::Write(arguments[2]) ? 0 : 1;
    if (arguments.size() == 3 && arguments[1] == "publish") {
        vexo::SetProgramFolder(QFileInfo(arguments[2]).absoluteFilePath());
        return vexo::Publish() ? 0 : 1;
    }
    std::fputs("usage: example_plant write FILE\n       example_plant publish PROGRAM_FOLDER\n", stderr);
    return 2;
}
