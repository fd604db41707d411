#include "tests/support/killed_save.h"

#include "core/platform/files.h"

#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace vexo {
namespace {

constexpr qsizetype kContentBytes = 64 * 1024 * 1024;
constexpr int kAttempts = 20;

bool KillWhileSaving(const QString& path, const QByteArray& content)
{
    const pid_t child = fork();
    if (child == 0) {
        for (;;)
            std::ignore = SaveFile(path, content);
    }
    if (child < 0)
        return false;

    const QString unfinished = UnfinishedSavePath(path);
    for (int wait = 0; wait < 10'000 && QFileInfo(unfinished).size() == 0; ++wait)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    return QFileInfo(unfinished).size() > 0;
}

}  // namespace

bool LeaveUnfinishedSave(const QString& path)
{
    const std::optional<QByteArray> old = ReadFile(path);
    const QByteArray content(kContentBytes, 'n');
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const bool isLeft = KillWhileSaving(path, content);
        // A save that ended just before the kill has replaced the file.
        if (ReadFile(path) != old) {
            QFile file(path);
            if (!old || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                file.write(*old) != old->size())
                return false;
        } else if (isLeft) {
            return true;
        }
    }
    return false;
}

}  // namespace vexo
