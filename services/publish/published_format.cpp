#include "services/publish/published_format.h"

#include <sodium/crypto_hash_sha256.h>

namespace vexo {

namespace {

constexpr QByteArrayView kSignature = "VXPUB01\n";

QByteArray Checksum(const QByteArray& data)
{
    QByteArray digest(crypto_hash_sha256_BYTES, '\0');
    crypto_hash_sha256(reinterpret_cast<uchar*>(digest.data()),
                       reinterpret_cast<const uchar*>(data.constData()), data.size());
    return digest;
}

}  // namespace

QByteArray Publish(const QByteArray& project)
{
    const QByteArray compressed = qCompress(project);
    return kSignature.toByteArray() + Checksum(compressed) + compressed;
}

std::optional<QByteArray> Unpublish(const QByteArray& published)
{
    const QByteArray checksum = published.mid(kSignature.size(), crypto_hash_sha256_BYTES);
    const QByteArray compressed = published.mid(kSignature.size() + crypto_hash_sha256_BYTES);
    if (!published.startsWith(kSignature) || checksum != Checksum(compressed))
        return {};
    QByteArray project = qUncompress(compressed);
    if (project.isEmpty())
        return {};
    return project;
}

}  // namespace vexo
