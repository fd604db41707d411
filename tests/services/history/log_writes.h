#pragma once

#include <QtGlobal>

#include <cstdint>
#include <map>
#include <mutex>

namespace vexo {

/// While it lives, every SQLite connection that opens a file goes through it, and it counts the writes into
/// each place of the files' logs (`-wal`) from `Start` on. The system writes a place of a file to the disk
/// once for each time it is changed after the disk got it, so a place written twice in a span may be written
/// twice to the disk.
class LogWrites
{
public:
    LogWrites();
    ~LogWrites();
    Q_DISABLE_COPY_MOVE(LogWrites)

    void Start();
    /// The writes since `Start`, by their place in the log.
    std::map<std::int64_t, int> Stop();

private:
    struct Shim;
};

}  // namespace vexo
