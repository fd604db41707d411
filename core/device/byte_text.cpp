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
    // Every changed block of every tick comes here, so the text is written in place.
    static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    if (bytes.isEmpty())
        return {};
    // Each byte is written with the blank that follows it; the last blank is cut off.
    QString text(3 * bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (const char byte : bytes) {
        out[0] = kDigits[static_cast<std::uint8_t>(byte) >> 4];
        out[1] = kDigits[static_cast<std::uint8_t>(byte) & 0xF];
        out[2] = u' ';
        out += 3;
    }
    text.chop(1);
    return text;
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
