#include "package/tools/tool_runner.h"

#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace vexo {

namespace {

/// The time that a cancelled tool gets to remove its half-written files.
constexpr int kCleanUpMs = 3000;

}  // namespace

ToolRunner::~ToolRunner()
{
    Cancel();
}

void ToolRunner::Start(const ToolCommand& command, Completion completion, StopRule stop)
{
    Cancel();
    m_completion = std::move(completion);
    m_stop = std::move(stop);
    m_stopped = false;
    m_decoder.resetState();
    m_output.clear();

    m_process = new QProcess(this);
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    m_process->setStandardInputFile(QProcess::nullDevice());
    m_process->setWorkingDirectory(command.WorkingFolder());
    connect(m_process, &QProcess::readyRead, this, &ToolRunner::ReadOutput);
    connect(m_process, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        Complete(true, status == QProcess::NormalExit ? exitCode : -1);
    });
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        // This may be reported from within start(), before the caller is ready for it.
        QTimer::singleShot(0, m_process, [this, failed = m_process] {
            if (m_process == failed)
                Complete(false, -1);
        });
    });
    m_process->start(command.Program(), command.Arguments());
}

void ToolRunner::Cancel()
{
    if (!m_process)
        return;
    QProcess* process = m_process;
    ReleaseProcess();
    if (process->state() == QProcess::NotRunning)
        return;
    process->terminate();
    if (!process->waitForFinished(kCleanUpMs)) {
        process->kill();
        process->waitForFinished();
    }
}

void ToolRunner::ReadOutput()
{
    const qsizetype from = m_output.size();
    const QString piece = m_decoder.decode(m_process->readAll());
    m_output += piece;
    emit OutputReceived(piece);
    if (m_process && m_stop && m_stop(m_output, from))
        EndEarly();
}

/// The tool ends as when it is cancelled, but the caller hears of it with what it wrote.
void ToolRunner::EndEarly()
{
    m_stopped = true;
    disconnect(m_process, &QProcess::readyRead, this, &ToolRunner::ReadOutput);
    m_process->terminate();
    QTimer::singleShot(kCleanUpMs, m_process, &QProcess::kill);
}

void ToolRunner::Complete(bool started, int exitCode)
{
    ReleaseProcess();
    const Completion completion = std::exchange(m_completion, {});
    completion({started, exitCode, std::exchange(m_stopped, false), std::exchange(m_output, {})});
}

void ToolRunner::ReleaseProcess()
{
    m_process->disconnect(this);
    std::exchange(m_process, nullptr)->deleteLater();
}

ToolRunner::StopRule StopAtWord(const QString& word)
{
    return [word](const QString& output, qsizetype from) {
        // The word may have begun in the piece before.
        return output.indexOf(word, std::max<qsizetype>(0, from - word.size() + 1)) >= 0;
    };
}

}  // namespace vexo
