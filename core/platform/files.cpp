#include "core/platform/files.h"

#include "core/platform/text.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vexo {

std::optional<QByteArray> ReadFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly)) {
        QByteArray bytes = file.readAll();
        if (file.error() == QFile::NoError)
            return bytes;
    }
    if (error)
        *error = path.isEmpty() ? "No file name" : file.errorString();
    return std::nullopt;
}

std::optional<QString> ReadTextFile(const QString& path, QString* error)
{
    const std::optional<QByteArray> bytes = ReadFile(path, error);
    if (!bytes)
        return std::nullopt;
    const QByteArrayView byteOrderMark("\xEF\xBB\xBF");
    return DecodeText(
        QByteArrayView(*bytes).sliced(bytes->startsWith(byteOrderMark) ? byteOrderMark.size() : 0));
}

namespace {

/// Writes the file and waits until it is on the disk. Keeps the permissions of `model` when it exists.
bool WriteToDisk(const QByteArray& path, QByteArrayView bytes, const QByteArray& model)
{
    struct stat old = {};
    const bool hasModel = ::stat(model.constData(), &old) == 0;
    const int descriptor = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return false;
    const bool isWritten = (!hasModel || ::fchmod(descriptor, old.st_mode & 07777) == 0) &&
                           WriteAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    // The first failure is the one to report; closing may fail too, as on a network file system.
    const int failure = errno;
    const bool isClosed = ::close(descriptor) == 0;
    if (!isWritten)
        errno = failure;
    return isWritten && isClosed;
}

/// So that the new name survives a power cut too. Some file systems cannot, which does no harm.
void SyncFolder(const QByteArray& folder)
{
    const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

}  // namespace

QString SystemError(int code)
{
    const char* text = strerrordesc_np(code);
    return text ? QString::fromUtf8(text) : QString("Error %1").arg(code);
}

bool WriteAll(int descriptor, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), static_cast<size_t>(bytes.size()));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes = bytes.sliced(written);
    }
    return true;
}

bool SaveFile(const QString& path, QByteArrayView bytes, QString* error)
{
    if (path.isEmpty()) {
        if (error)
            *error = "No file name";
        return false;
    }
    // A link stays a link, and its target gets the content.
    const QFileInfo info(path);
    const QString target = info.isSymLink() ? info.symLinkTarget() : path;
    const QByteArray finalName = QFile::encodeName(target);
    const QByteArray temporary = QFile::encodeName(UnfinishedSavePath(target));

    errno = 0;
    if (WriteToDisk(temporary, bytes, finalName) &&
        ::rename(temporary.constData(), finalName.constData()) == 0) {
        SyncFolder(QFile::encodeName(QFileInfo(target).absolutePath()));
        return true;
    }
    const int failure = errno;
    ::unlink(temporary.constData());
    if (error)
        *error = SystemError(failure);
    return false;
}

QString UnfinishedSavePath(const QString& path)
{
    return path + ".saving";
}

void RemoveUnfinishedSave(const QString& path)
{
    QFile::remove(UnfinishedSavePath(path));
}

}  // namespace vexo
