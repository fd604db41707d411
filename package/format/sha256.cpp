#include "package/format/sha256.h"

#include <QIODevice>

#include <sodium/crypto_hash_sha256.h>

namespace vexo {

QByteArray Sha256OfRest(QIODevice& device)
{
    constexpr qint64 kPieceSize = 64 * 1024;
    crypto_hash_sha256_state state;
    crypto_hash_sha256_init(&state);
    for (QByteArray piece = device.read(kPieceSize); !piece.isEmpty(); piece = device.read(kPieceSize))
        crypto_hash_sha256_update(&state, reinterpret_cast<const uchar*>(piece.constData()), piece.size());

    QByteArray digest(crypto_hash_sha256_BYTES, '\0');
    crypto_hash_sha256_final(&state, reinterpret_cast<uchar*>(digest.data()));
    return digest.toHex();
}

}  // namespace vexo
