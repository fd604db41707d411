#include "core/widgets/application.h"
#include "unpackers/frontend/main_form.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    const QApplication application(argc, argv);
    vexo::SetUpApplication("Ostrevane", "extract");
    vexo::FrmMain form(application.arguments().value(1));
    form.show();
    return application.exec();
}
