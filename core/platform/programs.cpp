#include "core/platform/programs.h"

#include "core/platform/prompts.h"

#include <QEventLoop>
#include <QProcess>

namespace vexo {

bool RunProgramToEnd(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);

    process.start(program, arguments);
    if (!process.waitForStarted()) {
        ShowError(QString("The file [%1] can't execute!").arg(program), "ERR");
        return false;
    }
    if (process.state() != QProcess::NotRunning)
        loop.exec();
    return true;
}

}  // namespace vexo
