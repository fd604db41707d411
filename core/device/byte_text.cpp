#include "core/device/byte_text.h"

#include <QtEndian>

#include <array>
#include <cstring>

namespace vexo {
namespace {

/// -1 for a character that is no hexadecimal digit.
int DigitValue(QChar character)
{
    return static_cast<int>(QStringView(u"0123456789ABCDEF").indexOf(character.toUpper()));
}

/// A byte's two digits and the blank after it, with room for one more character so that each is stored in
/// a single write; the next byte's digits cover that fourth character.
struct ByteText {
    char16_t characters[4];
};

constexpr std::array<ByteText, 256> kByteTexts = [] {
    constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    std::array<ByteText, 256> texts{};
    for (std::size_t byte = 0; byte < texts.size(); ++byte)
        texts[byte] = {kDigits[byte >> 4], kDigits[byte & 0xF], u' ', u' '};
    return texts;
}();

/// The value of each upper-case hexadecimal digit, and -1 for every other character below 128.
constexpr std::array<std::int8_t, 128> kDigitValues = [] {
    std::array<std::int8_t, 128> values{};
    values.fill(-1);
    for (int digit = 0; digit < 16; ++digit)
        values[static_cast<std::size_t>(u"0123456789ABCDEF"[digit])] = static_cast<std::int8_t>(digit);
    return values;
}();

int UpperDigitValue(char16_t character)
{
    return character < kDigitValues.size() ? kDigitValues[character] : -1;
}

}  // namespace

QString ConvertDataToString(QByteArrayView bytes)
{
    // Every changed block of every tick comes here, so the text is written in place.
    if (bytes.isEmpty())
        return {};
    // Each byte but the last is written with the blank that follows it.
    QString text(3 * bytes.size() - 1, Qt::Uninitialized);
    char* out = reinterpret_cast<char*>(text.data());
    for (const char byte : bytes.chopped(1)) {
        std::memcpy(out, &kByteTexts[static_cast<std::uint8_t>(byte)], sizeof(ByteText));
        out += 3 * sizeof(char16_t);
    }
    std::memcpy(out, &kByteTexts[static_cast<std::uint8_t>(bytes.back())], 2 * sizeof(char16_t));
    return text;
}

QByteArray ConvertStringToData(QStringView text)
{
    QByteArray bytes;
    for (const QStringView word : text.tokenize(u' ', Qt::SkipEmptyParts))
        bytes.append(static_cast<char>(MyAtoB(word)));
    return bytes;
}

bool ParseDataString(QStringView text, QByteArray& bytes)
{
    // Two digits a byte and a blank between bytes, so 3 n - 1 characters.
    if (text.isEmpty() || (text.size() + 1) % 3 != 0)
        return false;
    const qsizetype count = (text.size() + 1) / 3;
    bytes.resize(count);
    char* out = bytes.data();
    const char16_t* in = text.utf16();
    for (qsizetype byte = 0; byte < count; ++byte, in += 3) {
        const int high = UpperDigitValue(in[0]);
        const int low = UpperDigitValue(in[1]);
        if ((high | low) < 0 || (byte + 1 < count && in[2] != u' '))
            return false;
        out[byte] = static_cast<char>(high << 4 | low);
    }
    return true;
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
