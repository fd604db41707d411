#include "core/platform/paths.h"
#include "core/platform/shared_library.h"
#include "services/comm/comm_service.h"

#include <QFileInfo>

#include <cstring>

using vexo::comm::CommService;

namespace {

constexpr int kFailed = -1;

// Taken at load time: the name may be relative, or a link that is removed later.
const QString kLoadedFile = QFileInfo(vexo::SharedLibrary::FileContaining(&kFailed)).absoluteFilePath();
const QString kRealFile = QFileInfo(kLoadedFile).canonicalFilePath();

/// Lets one call at a time reach the service, and no exception leave the library.
int Call(int failure, const std::function<int(CommService&)>& work) noexcept
{
    try {
        static std::mutex mutex;
        const std::scoped_lock lock(mutex);
        static CommService service;
        return work(service);
    } catch (...) {
        return failure;
    }
}

/// The system remembers only the first name under which a library was loaded. When the program folder links
/// to this library, that is the folder meant.
QString LibraryFolder()
{
    const QFileInfo loaded(kLoadedFile);
    const QFileInfo inProgramFolder(vexo::ProgramPath(loaded.fileName()));
    return (inProgramFolder.canonicalFilePath() == kRealFile ? inProgramFolder : loaded).path();
}

}  // namespace

VEXO_EXPORT int Start(const char*)
{
    return Call(kFailed, [](CommService& service) {
        service.Start(vexo::ResolvePath(LibraryFolder(), "Protocol"));
        return 1;
    });
}

VEXO_EXPORT void Stop()
{
    Call(0, [](CommService& service) {
        service.Stop();
        return 0;
    });
}

VEXO_EXPORT int AddCommand(const char* link, const char* command)
{
    return Call(kFailed,
                [&](CommService& service) { return link && command && service.AddPoll(link, command); });
}

VEXO_EXPORT int AddCommand_Once(const char* link, const char* command, const char* tag)
{
    return Call(kFailed, [&](CommService& service) { return service.SendOnce(link, command, tag); });
}

VEXO_EXPORT void SetCommUserParams(const char* link, const vexo::DEVICEPARAM* params)
{
    Call(0, [&](CommService& service) {
        if (link && params)
            service.SetParams(link, *params);
        return 0;
    });
}

VEXO_EXPORT int GetRealtimeData(char* buffer)
{
    return Call(0, [&](CommService& service) { return buffer ? service.FetchRecords(buffer) : 0; });
}

VEXO_EXPORT void WriteToTrace(const char* text)
{
    Call(0, [&](CommService& service) {
        if (text)
            service.GetTrace().Add(QString::fromUtf8(text));
        return 0;
    });
}

/// Copies the trace, with a terminator, into `kCommTraceSize` bytes and returns its length.
VEXO_EXPORT int GetCommShow(char* buffer)
{
    return Call(0, [&](CommService& service) {
        if (!buffer)
            return 0;
        const QByteArray text = service.GetTrace().Text();
        std::memcpy(buffer, text.constData(), static_cast<std::size_t>(text.size()) + 1);
        return static_cast<int>(text.size());
    });
}

VEXO_EXPORT int ClearCommShow()
{
    return Call(0, [](CommService& service) {
        service.GetTrace().Clear();
        return 1;
    });
}

/// Not zero: the trace also shows the bytes of every frame, which may hold a password.
VEXO_EXPORT void SetTraceFrames(int traced)
{
    Call(0, [traced](CommService& service) {
        service.GetTrace().SetFrames(traced != 0);
        return 0;
    });
}

/// The library has no windows, so no message concerns it.
VEXO_EXPORT void CommTranslateMessage(const void*) {}
