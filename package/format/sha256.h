#pragma once

#include <QByteArray>

class QIODevice;

namespace vexo {

/// The SHA-256 of what is left to read from the device, in lower-case hex as sha256sum prints it.
QByteArray Sha256OfRest(QIODevice& device);

}  // namespace vexo
