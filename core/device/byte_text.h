#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace vexo {

/// Bytes as the history stores them: "0A FF".
QString ConvertDataToString(QByteArrayView bytes);

/// The reverse: every word between blanks gives one byte, by `MyAtoB`.
QByteArray ConvertStringToData(QStringView text);

/// Whether `text` is exactly what `ConvertDataToString` makes of some bytes, which then replace those in
/// `bytes`. An empty text is not: it gives no bytes.
bool ParseDataString(QStringView text, QByteArray& bytes);

/// Reads the hexadecimal digits of the text and passes over everything else.
std::uint32_t MyAtoL(QStringView text);
/// The same for the first two characters.
std::uint8_t MyAtoB(QStringView text);
/// Whether the character is a hexadecimal digit.
bool IsDigital(QChar character);

/// Four bytes, the most significant first.
void SetMaxMinData(std::uint8_t* buffer, std::int32_t value);
std::int32_t GetMaxMinData(const std::uint8_t* buffer);

}  // namespace vexo
