#include "core/model/project.h"

#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

/// Loads a project and stores it in the current format. Without widgets, the project's messages go to
/// standard error.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 3 || arguments[2].isEmpty()) {
        std::fputs("usage: project_resave IN OUT\n", stderr);
        return 1;
    }
    if (!QFileInfo::exists(arguments[1])) {
        std::fprintf(stderr, "There is no file %s.\n", qUtf8Printable(arguments[1]));
        return 1;
    }
    vexo::CProjectObj project;
    return project.Load(arguments[1]) && project.Store(arguments[2]) ? 0 : 1;
}
