#include "tests/support/forged_published.h"

#include <QCryptographicHash>

namespace vexo {

QByteArray ForgePublishedProject(quint32 statedSize, const QByteArray& content)
{
    constexpr int kSizeField = 4;
    QByteArray compressed = qCompress(content).sliced(kSizeField);
    for (int shift = 0; shift < 8 * kSizeField; shift += 8)
        compressed.prepend(static_cast<char>(statedSize >> shift));
    return "VXPUB01\n" + QCryptographicHash::hash(compressed, QCryptographicHash::Sha256) + compressed;
}

}  // namespace vexo
