#include "core/net/engine/buffer.h"

#include "core/platform/text.h"

#include <algorithm>

namespace vexo {
namespace {

/// A type and a 32-bit number.
constexpr int kNumberedHeaderSize = 5;

QByteArray Bytes(std::initializer_list<uint8_t> values)
{
    return QByteArrayView(values.begin(), values.end()).toByteArray();
}

QByteArray Number(qsizetype value)
{
    QByteArray bytes(sizeof(uint32_t), 0);
    qToLittleEndian(static_cast<uint32_t>(value), bytes.data());
    return bytes;
}

QByteArray Terminated(const QString& text)
{
    return EncodeText(text) + '\0';
}

}  // namespace

QByteArrayView CIOCPBuffer::GetPayLoadBuffer() const
{
    return m_nUsed > MINIMUMPACKAGESIZE ? GetBuffer().sliced(MINIMUMPACKAGESIZE) : QByteArrayView();
}

bool CIOCPBuffer::AddData(QByteArrayView bytes)
{
    if (bytes.size() > MAXIMUMPACKAGESIZE - m_nUsed)
        return false;
    std::copy(bytes.begin(), bytes.end(), m_data.begin() + m_nUsed);
    m_nUsed += static_cast<int>(bytes.size());
    return true;
}

bool CIOCPBuffer::Flush(int count)
{
    if (count < 0 || count > m_nUsed)
        return false;
    std::shift_left(m_data.begin(), m_data.begin() + m_nUsed, count);
    m_nUsed -= count;
    return true;
}

bool CIOCPBuffer::Frame(const QByteArray& payload)
{
    if (payload.size() > kMaxPayloadSize)
        return false;
    EmptyUsed();
    return AddData(static_cast<uint32_t>(payload.size())) && AddData(payload);
}

bool CIOCPBuffer::CreatePackage(const QString& text)
{
    return !text.isEmpty() && Frame(Terminated(text));
}

bool CIOCPBuffer::CreatePackage(uint8_t type)
{
    return Frame(Bytes({type}));
}

bool CIOCPBuffer::CreatePackage(uint8_t type, const QString& text)
{
    return !text.isEmpty() && Frame(Bytes({type}) + Terminated(text));
}

bool CIOCPBuffer::CreatePackage(uint8_t type, uint32_t number, const QString& text)
{
    return !text.isEmpty() && Frame(Bytes({type}) + Number(number) + Terminated(text));
}

bool CIOCPBuffer::CreatePackage(uint8_t type, uint8_t key, const QString& text)
{
    return Frame(Bytes({type, key}) + Terminated(text));
}

bool CIOCPBuffer::CreatePackage(uint8_t type, uint8_t key1, uint8_t key2, uint8_t key3, const QString& text)
{
    return Frame(Bytes({type, key1, key2, key3}) + Terminated(text));
}

bool CIOCPBuffer::CreateFilePackage(uint8_t type, uint32_t fileSize, QByteArrayView bytes)
{
    constexpr int kMaxBlockSize = 502;
    return bytes.size() <= kMaxBlockSize && Frame(Bytes({type}) + Number(fileSize) + bytes.toByteArray());
}

bool CIOCPBuffer::CreateBinaryPackage(uint8_t type, QByteArrayView bytes)
{
    return !bytes.isEmpty() && CreateFilePackage(type, static_cast<uint32_t>(bytes.size()), bytes);
}

bool CIOCPBuffer::CreateRawPackage(QByteArrayView bytes)
{
    if (bytes.isEmpty() || bytes.size() >= MAXIMUMPACKAGESIZE)
        return false;
    EmptyUsed();
    return AddData(bytes);
}

uint32_t CIOCPBuffer::GetPackageSize() const
{
    return m_nUsed >= MINIMUMPACKAGESIZE ? qFromLittleEndian<uint32_t>(m_data.data()) : 0;
}

QByteArrayView CIOCPBuffer::Payload() const
{
    const QByteArrayView held = GetPayLoadBuffer();
    const qsizetype size = GetPackageSize();
    return size <= held.size() ? held.first(size) : QByteArrayView();
}

uint8_t CIOCPBuffer::GetPackageType() const
{
    return Payload().isEmpty() ? kNoType : static_cast<uint8_t>(Payload().front());
}

bool CIOCPBuffer::ParseText(std::initializer_list<uint8_t*> fields, QString& text) const
{
    const QByteArrayView payload = Payload();
    if (payload.isEmpty() || payload.size() < std::ssize(fields))
        return false;
    const char* next = payload.begin();
    for (uint8_t* field : fields)
        *field = static_cast<uint8_t>(*next++);
    text = ReadField({next, payload.end()});
    return true;
}

bool CIOCPBuffer::GetPackageInfo(QString& text) const
{
    return ParseText({}, text);
}

bool CIOCPBuffer::GetPackageInfo(uint8_t& type, QString& text) const
{
    return ParseText({&type}, text);
}

bool CIOCPBuffer::GetPackageInfo(uint8_t& type, uint32_t& number, QString& text) const
{
    uint8_t bytes[sizeof number] = {};
    if (!ParseText({&type, &bytes[0], &bytes[1], &bytes[2], &bytes[3]}, text))
        return false;
    number = qFromLittleEndian<uint32_t>(bytes);
    return true;
}

bool CIOCPBuffer::GetPackageInfo(uint8_t& type, uint8_t& key, QString& text) const
{
    return ParseText({&type, &key}, text);
}

bool CIOCPBuffer::GetPackageInfo(uint8_t& type, uint8_t& key1, uint8_t& key2, uint8_t& key3,
                                 QString& text) const
{
    return ParseText({&type, &key1, &key2, &key3}, text);
}

bool CIOCPBuffer::GetBinaryInfo(uint8_t& type, QByteArray& bytes) const
{
    const QByteArrayView payload = Payload();
    if (payload.size() < kNumberedHeaderSize)
        return false;
    const qsizetype count = qFromLittleEndian<uint32_t>(payload.data() + 1);
    if (count > payload.size() - kNumberedHeaderSize)
        return false;
    type = GetPackageType();
    bytes = payload.sliced(kNumberedHeaderSize, count).toByteArray();
    return true;
}

}  // namespace vexo
