#include "core/platform/files.h"

#include "core/platform/text.h"

#include <QFile>
#include <QSaveFile>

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

bool SaveFile(const QString& path, QByteArrayView bytes, QString* error)
{
    // Unbuffered, because `commit` does not notice when writing out its buffer fails.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
        file.write(bytes.data(), bytes.size()) == bytes.size() && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

}  // namespace vexo
