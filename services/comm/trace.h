#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <mutex>

namespace vexo::comm {

/// The latest lines of the communication trace: commands, failures and changes of state, but never the data
/// of a reply, which may be a password. They also go to the logging category "vexo.comm".
/// Any thread may use it.
class Trace
{
public:
    void Add(const QString& line);
    /// Shorter than `kCommTraceSize`.
    QByteArray Text() const;
    void Clear();

    /// Whether the bytes that go over the lines are traced too. They may hold a password, so only on request.
    void SetFrames(bool traced) { m_frames = traced; }
    /// Adds a line for the frame when frames are traced. `direction` is ">" for sent and "<" for received.
    /// Every frame passes here, so the usual case, untraced, costs no call.
    void AddFrame(const QString& line, const char* direction, QByteArrayView bytes)
    {
        if (m_frames.load(std::memory_order_relaxed))
            AddTracedFrame(line, direction, bytes);
    }

private:
    void AddTracedFrame(const QString& line, const char* direction, QByteArrayView bytes);

    mutable std::mutex m_mutex;
    QByteArray m_text;
    std::atomic<bool> m_frames = false;
};

}  // namespace vexo::comm
