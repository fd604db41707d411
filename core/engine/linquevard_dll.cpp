#include "core/engine/linquevard_dll.h"

#include "core/device/realtime_record.h"

namespace vexo {
namespace {

constexpr int kFailed = -1;

template <class... Arguments>
int Call(const SharedLibrary& library, const char* name, int failure, Arguments... arguments) noexcept
{
    try {
        auto* function = library.Resolve<int(Arguments...)>(name);
        return function ? function(arguments...) : failure;
    } catch (...) {
        return failure;
    }
}

template <class... Arguments>
void Notify(const SharedLibrary& library, const char* name, Arguments... arguments) noexcept
{
    try {
        if (auto* function = library.Resolve<void(Arguments...)>(name))
            function(arguments...);
    } catch (...) {
        // These exports have no result through which a failure could be told.
    }
}

}  // namespace

CLinquevardDll::CLinquevardDll(const QString& path)
{
    m_library.Load(path);
}

CLinquevardDll::~CLinquevardDll()
{
    if (m_isRunning)
        Stop();
}

int CLinquevardDll::Start(const char* argument)
{
    m_isRunning = true;
    return Call(m_library, "Start", kFailed, argument);
}

void CLinquevardDll::Stop()
{
    m_isRunning = false;
    Notify(m_library, "Stop");
}

int CLinquevardDll::AddCommand(const QString& link, const QString& command)
{
    return Call(m_library, "AddCommand", kFailed, link.toUtf8().constData(), command.toUtf8().constData());
}

int CLinquevardDll::AddCommand_Once(const QString& link, const QString& command, const QString& tag)
{
    return Call(m_library, "AddCommand_Once", kFailed, link.toUtf8().constData(),
                command.toUtf8().constData(), tag.toUtf8().constData());
}

void CLinquevardDll::SetCommUserParams(const QString& link, const DEVICEPARAM& params)
{
    Notify(m_library, "SetCommUserParams", link.toUtf8().constData(), &params);
}

int CLinquevardDll::GetRealtimeData(char* buffer)
{
    return Call(m_library, "GetRealtimeData", 0, buffer);
}

void CLinquevardDll::WriteToTrace(const QString& text)
{
    Notify(m_library, "WriteToTrace", text.toUtf8().constData());
}

QString CLinquevardDll::GetCommShow()
{
    QByteArray buffer(kCommTraceSize, '\0');
    Call(m_library, "GetCommShow", 0, buffer.data());
    return QString::fromUtf8(buffer.constData());
}

int CLinquevardDll::ClearCommShow()
{
    return Call(m_library, "ClearCommShow", 0);
}

void CLinquevardDll::SetTraceFrames(bool traced)
{
    Notify(m_library, "SetTraceFrames", traced ? 1 : 0);
}

void CLinquevardDll::CommTranslateMessage(const void* message)
{
    Notify(m_library, "CommTranslateMessage", message);
}

}  // namespace vexo
