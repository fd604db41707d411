#pragma once

#include "core/platform/shared_library.h"

namespace vexo {

struct DEVICEPARAM;

/// The binding of the communication library. Without the library, or without one of its exports, a call does
/// nothing and answers with its failure value: -1 for starting and for commands, else 0.
///
/// A run is: `AddCommand` and `SetCommUserParams` for each device, `Start`, `GetRealtimeData` in every scan
/// tick and `AddCommand_Once` at any time, then `Stop`, after which the library has forgotten the devices.
class CLinquevardDll
{
public:
    CLinquevardDll() = default;
    explicit CLinquevardDll(const QString& path);
    /// Stops a run that it started.
    ~CLinquevardDll();
    Q_DISABLE_COPY_MOVE(CLinquevardDll)

    bool IsLoaded() const { return m_library.IsLoaded(); }

    int Start(const char* argument = nullptr);
    void Stop();

    int AddCommand(const QString& link, const QString& command);
    /// 1 or more when the command was accepted; its reply record then carries the tag.
    int AddCommand_Once(const QString& link, const QString& command, const QString& tag);
    void SetCommUserParams(const QString& link, const DEVICEPARAM& params);
    /// Fills a buffer of `kRealtimeBufferSize` bytes, which need not be cleared. Positive when records came.
    int GetRealtimeData(char* buffer);

    void WriteToTrace(const QString& text);
    /// The latest lines of the communication trace.
    QString GetCommShow();
    int ClearCommShow();
    /// Whether the trace also shows the bytes of every frame.
    void SetTraceFrames(bool traced);
    void CommTranslateMessage(const void* message);

private:
    SharedLibrary m_library;
    bool m_isRunning = false;
};

}  // namespace vexo
