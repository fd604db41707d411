#include "compile/compile_dialog.h"
#include "core/widgets/application.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    const QApplication application(argc, argv);
    vexo::SetUpApplication("Compile", "package");
    vexo::CompileDialog dialog;
    dialog.exec();
    return 0;
}
