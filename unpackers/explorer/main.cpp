#include "core/widgets/application.h"
#include "unpackers/explorer/lang_unit.h"
#include "unpackers/explorer/main_form.h"

#include <QApplication>
#include <QFileInfo>

#include <algorithm>

int main(int argc, char* argv[])
{
    const QApplication application(argc, argv);
    vexo::SetUpApplication(vexo::kExplorerTitle, "extract");
    const QStringList arguments = application.arguments().mid(1);

    vexo::TFrmMain form(vexo::ChooseLanguage(arguments, vexo::LanguageIdOf(QLocale::system())));
    form.show();
    const auto file =
        std::ranges::find_if(arguments, [](const QString& name) { return QFileInfo(name).isFile(); });
    if (file != arguments.end())
        form.OpenPackage(*file);
    return application.exec();
}
