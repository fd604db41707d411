#include "core/platform/text.h"

#include <QScopeGuard>
#include <QStringDecoder>

#include <algorithm>
#include <cstdint>
#include <iconv.h>

namespace vexo {
namespace {

QString DecodeGb18030(QByteArray bytes)
{
    const iconv_t converter = iconv_open("UTF-16LE", "GB18030");
    if (reinterpret_cast<intptr_t>(converter) == -1)
        return QString::fromLatin1(bytes);
    const auto close = qScopeGuard([converter] { iconv_close(converter); });

    QString text(bytes.size(), Qt::Uninitialized);  // no character takes more units than bytes
    char* in = bytes.data();
    size_t inLeft = bytes.size();
    char* out = reinterpret_cast<char*>(text.data());
    size_t outLeft = text.size() * sizeof(QChar);
    while (iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1) && outLeft > 0) {
        *reinterpret_cast<QChar*>(out) = QChar::ReplacementCharacter;
        out += sizeof(QChar);
        outLeft -= sizeof(QChar);
        ++in;
        --inLeft;
    }
    text.chop(static_cast<qsizetype>(outLeft / sizeof(QChar)));
    return text;
}

bool IsContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

QString DecodeText(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return {};
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    return decoder.hasError() ? DecodeGb18030(bytes.toByteArray()) : text;
}

QByteArray EncodeText(QStringView text)
{
    return text.toUtf8();
}

QByteArray EncodeText(QStringView text, qsizetype maxBytes)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.size() > maxBytes) {
        qsizetype end = std::max<qsizetype>(maxBytes, 0);
        while (end > 0 && IsContinuationByte(bytes.at(end)))
            --end;
        bytes.truncate(end);
    }
    return bytes;
}

QString LimitBytes(QStringView text, qsizetype maxBytes)
{
    return QString::fromUtf8(EncodeText(text, maxBytes));
}

QString ReadField(std::span<const char> field)
{
    const auto length = std::find(field.begin(), field.end(), '\0') - field.begin();
    return DecodeText(QByteArrayView(field.data(), length));
}

void WriteField(std::span<char> field, QStringView text)
{
    const QByteArray bytes = EncodeText(text, std::ssize(field) - 1);
    std::fill(std::copy(bytes.begin(), bytes.end(), field.begin()), field.end(), '\0');
}

QString ToStoredLineEnds(QString text)
{
    return ToEditorLineEnds(std::move(text)).replace('\n', "\r\n");
}

QString ToEditorLineEnds(QString text)
{
    return text.replace("\r\n", "\n");
}

QStringList FirstItems(const QStringList& items, qsizetype count)
{
    if (items.size() <= count)
        return items;
    return items.first(count) << QString("and %1 more").arg(items.size() - count);
}

}  // namespace vexo
