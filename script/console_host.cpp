#include "script/console_host.h"

#include "core/platform/clock.h"
#include "core/platform/text.h"

#include <cstdio>
#include <thread>

namespace vexo::script {

void ConsoleHost::PrintLine(const QString& text)
{
    const QByteArray line = EncodeText(text) + '\n';
    std::fwrite(line.constData(), 1, line.size(), stdout);
}

MessageAnswer ConsoleHost::ShowMessage(const Message& message)
{
    PrintLine(message.text);
    return MessageAnswer::Ok;
}

void ConsoleHost::Sleep(std::chrono::milliseconds duration)
{
    std::this_thread::sleep_for(duration);
}

QDateTime ConsoleHost::LocalTime()
{
    return GetLocalDateTime();
}

}  // namespace vexo::script
