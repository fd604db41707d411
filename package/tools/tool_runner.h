#pragma once

#include "package/tools/tool_command.h"

#include <QObject>
#include <QStringDecoder>

#include <functional>

class QProcess;

namespace vexo {

/// How a run of a console tool ended, with everything that the tool wrote.
struct ToolResult {
    bool started = false;
    int exitCode = -1;     ///< Stays -1 when the tool crashed or was killed.
    bool stopped = false;  ///< Ended because its output met the caller's stop rule.
    QString output;

    bool Succeeded() const { return exitCode == 0; }
};

/// Runs one console tool at a time and hands its output over as it arrives, without blocking the window.
class ToolRunner : public QObject
{
    Q_OBJECT

public:
    using Completion = std::function<void(const ToolResult&)>;
    /// Whether the output so far calls for the tool to be ended. `from` is where the latest piece begins.
    using StopRule = std::function<bool(const QString& output, qsizetype from)>;

    using QObject::QObject;
    ~ToolRunner() override;

    /// Cancels a run in progress. The completion is called later, from the event loop. Once the output meets
    /// `stop`, the tool is ended and what it writes after that is not read.
    void Start(const ToolCommand& command, Completion completion, StopRule stop = {});
    /// Ends the tool. Neither output nor the completion follows.
    void Cancel();
    bool IsRunning() const { return m_process != nullptr; }

signals:
    void OutputReceived(const QString& piece);

private:
    void ReadOutput();
    void EndEarly();
    void Complete(bool started, int exitCode);
    void ReleaseProcess();

    QProcess* m_process = nullptr;
    Completion m_completion;
    StopRule m_stop;
    bool m_stopped = false;
    QStringDecoder m_decoder{QStringDecoder::Utf8};
    QString m_output;
};

/// Stops a tool as soon as it has written `word`.
ToolRunner::StopRule StopAtWord(const QString& word);

}  // namespace vexo
