#include "tests/services/history/log_writes.h"

#include <sqlite3.h>

#include <stdexcept>
#include <utility>

namespace vexo {

/// A file system of SQLite that hands everything to the one it replaces, and notes the writes to logs.
struct LogWrites::Shim {
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
        bool isLog;
    };

    static inline sqlite3_vfs* underlying = nullptr;
    static inline sqlite3_vfs vfs{};
    static inline std::mutex mutex;
    static inline bool counting = false;
    static inline std::map<std::int64_t, int> writes;

    static sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

    static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset)
    {
        if (reinterpret_cast<File*>(file)->isLog) {
            const std::lock_guard lock(mutex);
            if (counting)
                ++writes[offset];
        }
        return Real(file)->pMethods->xWrite(Real(file), data, amount, offset);
    }

    static int Close(sqlite3_file* file)
    {
        const int result = Real(file)->pMethods->xClose(Real(file));
        file->pMethods = nullptr;
        return result;
    }

    static inline const sqlite3_io_methods methods = {
        .iVersion = 3,
        .xClose = Close,
        .xRead = [](sqlite3_file* f, void* data, int amount,
                    sqlite3_int64 offset) { return Real(f)->pMethods->xRead(Real(f), data, amount, offset); },
        .xWrite = Write,
        .xTruncate = [](sqlite3_file* f,
                        sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); },
        .xSync = [](sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); },
        .xFileSize = [](sqlite3_file* f,
                        sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); },
        .xLock = [](sqlite3_file* f, int lock) { return Real(f)->pMethods->xLock(Real(f), lock); },
        .xUnlock = [](sqlite3_file* f, int lock) { return Real(f)->pMethods->xUnlock(Real(f), lock); },
        .xCheckReservedLock = [](sqlite3_file* f,
                                 int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); },
        .xFileControl = [](sqlite3_file* f, int op,
                           void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); },
        .xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); },
        .xDeviceCharacteristics =
            [](sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); },
        .xShmMap =
            [](sqlite3_file* f, int region, int size, int extend, void volatile** out) {
                return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
            },
        .xShmLock = [](sqlite3_file* f, int offset, int n,
                       int flags) { return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags); },
        .xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); },
        .xShmUnmap = [](sqlite3_file* f,
                        int remove) { return Real(f)->pMethods->xShmUnmap(Real(f), remove); },
        // Every page is read through `xRead`, none mapped.
        .xFetch =
            [](sqlite3_file*, sqlite3_int64, int, void** out) {
                *out = nullptr;
                return SQLITE_OK;
            },
        .xUnfetch = [](sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; },
    };

    static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
    {
        auto* shim = reinterpret_cast<File*>(file);
        shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
        shim->isLog = (flags & SQLITE_OPEN_WAL) != 0;
        const int result = underlying->xOpen(underlying, name, shim->real, flags, outFlags);
        // SQLite calls `xClose` only on a file whose methods are set.
        file->pMethods = shim->real->pMethods ? &methods : nullptr;
        return result;
    }
};

LogWrites::LogWrites()
{
    Shim::underlying = sqlite3_vfs_find(nullptr);
    if (!Shim::underlying)
        throw std::runtime_error("SQLite has no file system");
    Shim::vfs = *Shim::underlying;
    Shim::vfs.zName = "log_writes";
    Shim::vfs.szOsFile = static_cast<int>(sizeof(Shim::File)) + Shim::underlying->szOsFile;
    Shim::vfs.pNext = nullptr;
    Shim::vfs.xOpen = Shim::Open;
    Shim::vfs.pAppData = nullptr;
    sqlite3_vfs_register(&Shim::vfs, 1);
}

LogWrites::~LogWrites()
{
    sqlite3_vfs_unregister(&Shim::vfs);
    sqlite3_vfs_register(Shim::underlying, 1);
}

void LogWrites::Start()
{
    const std::lock_guard lock(Shim::mutex);
    Shim::writes.clear();
    Shim::counting = true;
}

std::map<std::int64_t, int> LogWrites::Stop()
{
    const std::lock_guard lock(Shim::mutex);
    Shim::counting = false;
    return std::exchange(Shim::writes, {});
}

}  // namespace vexo
