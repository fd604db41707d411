#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace vexo::comm {

/// The fields of a link text: "RS485<>station,port,baud,N,8,1<>protocol" (or "RS232"), or
/// "NET<>station,domain flag,port,host<>protocol".
struct LinkText {
    bool isSerial = false;
    int station = 0;  ///< Any whole number; which of them a run takes is the devices' rule.
    std::uint16_t port = 0;
    int baudRate = 0;
    QString host;
    QString protocol;
};

std::optional<LinkText> ParseLinkText(const QString& text);

/// The value of a field that is one whole number within the bounds.
std::optional<int> ParseField(const QString& field, int least, int most);

}  // namespace vexo::comm
