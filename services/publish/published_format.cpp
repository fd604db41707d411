#include "services/publish/published_format.h"

#include <sodium/crypto_hash_sha256.h>
#include <zlib.h>

namespace vexo {

namespace {

constexpr QByteArrayView kSignature = "VXPUB01\n";
constexpr qsizetype kSizeField = 4;
constexpr double kBytesInMib = 1024.0 * 1024.0;

QByteArray Checksum(QByteArrayView data)
{
    QByteArray digest(crypto_hash_sha256_BYTES, '\0');
    crypto_hash_sha256(reinterpret_cast<uchar*>(digest.data()), reinterpret_cast<const uchar*>(data.data()),
                       static_cast<unsigned long long>(data.size()));
    return digest;
}

QString Mib(qint64 bytes)
{
    return QString::number(static_cast<double>(bytes) / kBytesInMib, 'f', 1);
}

std::optional<QByteArray> Refuse(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return std::nullopt;
}

/// Exactly `size` bytes from the stream, or nothing: the stream never writes beyond them.
std::optional<QByteArray> Inflate(QByteArrayView stream, qsizetype size)
{
    QByteArray project(size, Qt::Uninitialized);
    z_stream inflater{};
    if (inflateInit(&inflater) != Z_OK)
        return std::nullopt;
    // The sizes fit, as both are bounded far below 4 GiB.
    inflater.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
    inflater.avail_in = static_cast<uInt>(stream.size());
    inflater.next_out = reinterpret_cast<Bytef*>(project.data());
    inflater.avail_out = static_cast<uInt>(size);
    int result = inflate(&inflater, Z_FINISH);
    if (result == Z_BUF_ERROR && inflater.avail_out == 0) {
        // All that was stated is there; the stream must end without a further byte.
        Bytef probe = 0;
        inflater.next_out = &probe;
        inflater.avail_out = 1;
        result = inflate(&inflater, Z_FINISH);
        if (inflater.avail_out == 0)
            result = Z_DATA_ERROR;
    }
    const bool isWhole = result == Z_STREAM_END && inflater.total_out == static_cast<uLong>(size);
    inflateEnd(&inflater);
    return isWhole ? std::optional(project) : std::nullopt;
}

}  // namespace

QByteArray Publish(const QByteArray& project)
{
    const QByteArray compressed = qCompress(project);
    return kSignature.toByteArray() + Checksum(compressed) + compressed;
}

std::optional<QByteArray> Unpublish(const QByteArray& published, QString* error)
{
    const qsizetype contentStart = kSignature.size() + crypto_hash_sha256_BYTES;
    if (!published.startsWith(kSignature))
        return Refuse(error, "it is no published project");
    const QByteArrayView compressed =
        QByteArrayView(published).sliced(std::min(contentStart, published.size()));
    if (compressed.size() <= kSizeField ||
        published.sliced(kSignature.size(), crypto_hash_sha256_BYTES) != Checksum(compressed))
        return Refuse(error, "it is damaged or incomplete, as its checksum shows");

    qint64 size = 0;
    for (qsizetype i = 0; i < kSizeField; ++i)
        size = size << 8 | static_cast<uchar>(compressed[i]);
    if (size > kMaxPublishedProjectBytes)
        return Refuse(error,
                      QString("it would expand to %1 MiB, more than the %2 MiB that a project may take")
                          .arg(Mib(size), Mib(kMaxPublishedProjectBytes)));
    std::optional<QByteArray> project =
        size > 0 ? Inflate(compressed.sliced(kSizeField), size) : std::nullopt;
    if (!project)
        return Refuse(
            error, QString("its content is damaged or does not have its stated size of %1 bytes").arg(size));
    return project;
}

}  // namespace vexo
