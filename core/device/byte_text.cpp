#include "core/device/byte_text.h"

#include <QtEndian>

namespace vexo {
namespace {

/// -1 for a character that is no hexadecimal digit.
int DigitValue(QChar character)
{
    return static_cast<int>(QStringView(u"0123456789ABCDEF").indexOf(character.toUpper()));
}

}  // namespace

QString ConvertDataToString(QByteArrayView bytes)
{
    return QString::fromLatin1(bytes.toByteArray().toHex(' ').toUpper());
}

QByteArray ConvertStringToData(QStringView text)
{
    QByteArray bytes;
    for (const QStringView word : text.tokenize(u' ', Qt::SkipEmptyParts))
        bytes.append(static_cast<char>(MyAtoB(word)));
    return bytes;
}

std::uint32_t MyAtoL(QStringView text)
{
    std::uint32_t value = 0;
    for (const QChar character : text) {
        if (const int digit = DigitValue(character); digit >= 0)
            value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    return value;
}

std::uint8_t MyAtoB(QStringView text)
{
    return static_cast<std::uint8_t>(MyAtoL(text.left(2)));
}

bool IsDigital(QChar character)
{
    return DigitValue(character) >= 0;
}

void SetMaxMinData(std::uint8_t* buffer, std::int32_t value)
{
    qToBigEndian(value, buffer);
}

std::int32_t GetMaxMinData(const std::uint8_t* buffer)
{
    return qFromBigEndian<std::int32_t>(buffer);
}

}  // namespace vexo
