#include "core/platform/application.h"

#include <QCoreApplication>

#include <clocale>

namespace vexo {

void SetUpProgram(const QString& name)
{
    std::setlocale(LC_NUMERIC, "C");  // the application object has adopted the user's decimal comma
    QCoreApplication::setApplicationName(name);
    QCoreApplication::setApplicationVersion(GetSuiteVersion());
}

QIcon Icon(const QString& name)
{
    return QIcon(":/icons/" + name + ".svg");
}

QString GetSuiteVersion()
{
    return VEXO_VERSION;
}

}  // namespace vexo
