#include "core/device/realtime_record.h"

#include <algorithm>
#include <cstring>

namespace vexo {
namespace {

template <class Byte, std::size_t Size>
QByteArrayView TextIn(const Byte (&field)[Size])
{
    // Every record's link and command are read this way, several times a tick.
    const void* end = std::memchr(field, 0, Size - 1);
    return {field, end ? static_cast<const Byte*>(end) - field : qsizetype{Size - 1}};
}

/// Bytes may fill the whole field, since their length is told beside them.
template <std::size_t Size>
QByteArrayView BytesIn(const std::uint8_t (&field)[Size], std::int32_t length)
{
    if (length < 0 || length > std::int32_t{Size})
        return {};
    return {field, length};
}

/// A text keeps room for its terminator; bytes need none.
template <class Byte, std::size_t Size>
std::int32_t Fill(Byte (&field)[Size], QByteArrayView bytes, bool isText = true)
{
    const auto length = static_cast<std::size_t>(std::min<qsizetype>(bytes.size(), isText ? Size - 1 : Size));
    if (length > 0)
        std::memcpy(field, bytes.data(), length);
    std::memset(field + length, 0, Size - length);
    return static_cast<std::int32_t>(length);
}

/// 64-bit FNV-1a, as 16 hexadecimal digits.
QByteArray Digest(QByteArrayView text)
{
    quint64 hash = 0xCBF29CE484222325;
    for (const char byte : text)
        hash = (hash ^ static_cast<std::uint8_t>(byte)) * 0x100000001B3;
    return QByteArray::number(hash, 16).rightJustified(16, '0');
}

QByteArray Shortened(QByteArrayView text, qsizetype fieldSize)
{
    if (text.size() < fieldSize)
        return text.toByteArray();
    const QByteArray ending = '#' + Digest(text);
    return text.first(fieldSize - 1 - ending.size()).toByteArray() + ending;
}

/// `Shortened` into the field, without a copy of a text that fits, as almost all do.
template <std::size_t Size>
void FillShortened(char (&field)[Size], QByteArrayView text)
{
    if (text.size() < qsizetype{Size})
        Fill(field, text);
    else
        Fill(field, Shortened(text, Size));
}

}  // namespace

QByteArrayView SHAREMEMORYDATA::Link() const
{
    return TextIn(link);
}

QByteArrayView SHAREMEMORYDATA::Command() const
{
    return TextIn(command);
}

QByteArrayView SHAREMEMORYDATA::Tag() const
{
    return TextIn(tag);
}

QByteArrayView SHAREMEMORYDATA::StatusText() const
{
    return TextIn(data);
}

QByteArrayView SHAREMEMORYDATA::Data() const
{
    return BytesIn(data, length);
}

QByteArrayView SHAREMEMORYDATA::Password() const
{
    return BytesIn(password, status);
}

void SHAREMEMORYDATA::SetLink(QByteArrayView text)
{
    FillShortened(link, text);
}

void SHAREMEMORYDATA::SetCommand(QByteArrayView text)
{
    FillShortened(command, text);
}

void SHAREMEMORYDATA::SetTag(QByteArrayView text)
{
    Fill(tag, text);
}

void SHAREMEMORYDATA::SetData(QByteArrayView bytes)
{
    length = Fill(data, bytes, false);
}

void SHAREMEMORYDATA::SetPassword(QByteArrayView bytes)
{
    status = Fill(password, bytes, false);
}

bool SHAREMEMORYDATA::IsPasswordReply() const
{
    return Tag().contains("GetPassword");
}

QByteArray RecordLinkText(QByteArrayView text)
{
    return Shortened(text, sizeof(SHAREMEMORYDATA::link));
}

QByteArray RecordCommandText(QByteArrayView text)
{
    return Shortened(text, sizeof(SHAREMEMORYDATA::command));
}

}  // namespace vexo
