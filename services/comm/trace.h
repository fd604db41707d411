#pragma once

#include <QByteArray>
#include <QString>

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

private:
    mutable std::mutex m_mutex;
    QByteArray m_text;
};

}  // namespace vexo::comm
