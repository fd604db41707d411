#include "package/format/interruption.h"
#include "package/unpack/unpack_tool.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    vexo::CatchInterruptions();
    QTextStream out(stdout);
    const QStringList arguments = application.arguments().mid(1);
    return static_cast<int>(vexo::RunUnpackTool(arguments, application.applicationDirPath(), out));
}
