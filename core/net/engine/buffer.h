#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <array>
#include <concepts>
#include <cstdint>
#include <memory>

namespace vexo {

constexpr int MAXIMUMPACKAGESIZE = 512;
constexpr int MINIMUMPACKAGESIZE = 4;
constexpr int kMaxPayloadSize = MAXIMUMPACKAGESIZE - MINIMUMPACKAGESIZE;

/// The unit of the connection engine's input and output. It also builds and parses the wire package: a
/// little-endian 32-bit size, then that many bytes, of which the first is usually the package's type.
class CIOCPBuffer
{
public:
    static constexpr uint8_t kNoType = 255;

    virtual ~CIOCPBuffer() = default;

    QByteArrayView GetBuffer() const { return {m_data.data(), m_nUsed}; }
    /// What follows the size.
    QByteArrayView GetPayLoadBuffer() const;
    int GetUsed() const { return m_nUsed; }
    void EmptyUsed() { m_nUsed = 0; }
    /// Append to the end, and remove from the front. They fail without a change.
    bool AddData(QByteArrayView bytes);
    /// A number takes as many bytes as its type, the lowest first.
    template <std::unsigned_integral Number>
    bool AddData(Number number)
    {
        const Number stored = qToLittleEndian(number);
        return AddData({reinterpret_cast<const char*>(&stored), sizeof stored});
    }
    bool Flush(int count);

    // The builders replace the contents, or leave them and answer false when the input does not fit.
    // A text goes out with a terminator, and may be empty only after a key.
    bool CreatePackage(const QString& text);
    bool CreatePackage(uint8_t type);
    bool CreatePackage(uint8_t type, const QString& text);
    bool CreatePackage(uint8_t type, uint32_t number, const QString& text);
    bool CreatePackage(uint8_t type, uint8_t key, const QString& text);
    bool CreatePackage(uint8_t type, uint8_t key1, uint8_t key2, uint8_t key3, const QString& text);
    /// The type, the size of a whole file, and a piece of it.
    bool CreateFilePackage(uint8_t type, uint32_t fileSize, QByteArrayView bytes);
    /// The type, the number of bytes, and the bytes.
    bool CreateBinaryPackage(uint8_t type, QByteArrayView bytes);
    /// The bytes alone, without a size.
    bool CreateRawPackage(QByteArrayView bytes);

    // The parsers leave their outputs and answer false unless the buffer holds a whole package with those
    // fields. A text ends at its terminator or with the package.
    uint32_t GetPackageSize() const;
    uint8_t GetPackageType() const;
    bool GetPackageInfo(QString& text) const;
    bool GetPackageInfo(uint8_t& type, QString& text) const;
    bool GetPackageInfo(uint8_t& type, uint32_t& number, QString& text) const;
    bool GetPackageInfo(uint8_t& type, uint8_t& key, QString& text) const;
    bool GetPackageInfo(uint8_t& type, uint8_t& key1, uint8_t& key2, uint8_t& key3, QString& text) const;
    bool GetBinaryInfo(uint8_t& type, QByteArray& bytes) const;

private:
    bool Frame(const QByteArray& payload);
    /// Empty when the package is incomplete.
    QByteArrayView Payload() const;
    bool ParseText(std::initializer_list<uint8_t*> fields, QString& text) const;

    std::array<char, MAXIMUMPACKAGESIZE> m_data{};
    int m_nUsed = 0;
};

using BufferPtr = std::unique_ptr<CIOCPBuffer>;

}  // namespace vexo
