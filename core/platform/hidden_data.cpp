#include "core/platform/hidden_data.h"

#include <QRandomGenerator>

#include <algorithm>

namespace vexo {
namespace {

constexpr qsizetype kGroupBytes = 3;
/// The filler word that holds the length of the data.
constexpr size_t kLengthWord = 11;
constexpr int kFillerWordLimit = 32768;

int RandomFrom(int lowest, int limit)
{
    return QRandomGenerator::global()->bounded(lowest, limit);
}

size_t PositionOf(qsizetype index)
{
    return static_cast<size_t>(2 * index + 1);
}

}  // namespace

QByteArray EnCodeGroup3To4(QByteArrayView group)
{
    if (group.isEmpty() || group.size() > kGroupBytes)
        return {};
    uint32_t bits = 0;
    for (qsizetype i = 0; i < kGroupBytes; ++i)
        bits = bits << 8 | (i < group.size() ? static_cast<uint8_t>(group[i]) : 0U);

    QByteArray characters;
    for (const int shift : {18, 12, 6, 0}) {
        const uint32_t sixBits = bits >> shift & 0x3F;
        characters += sixBits == 0 ? '`' : static_cast<char>(' ' + sixBits);
    }
    return characters;
}

QByteArray EnCode3To4(QByteArrayView data)
{
    QByteArray characters;
    for (qsizetype start = 0; start < data.size(); start += kGroupBytes)
        characters += EnCodeGroup3To4(data.sliced(start, std::min(kGroupBytes, data.size() - start)));
    return characters;
}

CEncryptDataObj::CEncryptDataObj()
{
    std::ranges::generate(m_fillerWords, [] { return RandomFrom(0, kFillerWordLimit); });
    m_fillerWords[kLengthWord] = RandomFrom(kMaxLength + 1, kFillerWordLimit);  // never taken for a length
    std::ranges::generate(m_tailBlock, [] { return static_cast<uint8_t>(RandomFrom(0, 255)); });

    std::array<char, 300> scratch;
    std::ranges::generate(scratch, [] { return static_cast<char>(RandomFrom(0, 250)); });
    std::ranges::copy(EnCode3To4(QByteArrayView(scratch.data(), scratch.size())), m_mainBlock.begin());
}

void CEncryptDataObj::Serialize(Archive& archive)
{
    archive.TransferBytes(m_tailBlock.data(), m_tailBlock.size());
    archive.TransferBytes(m_mainBlock.data(), m_mainBlock.size());
    for (int32_t& word : m_fillerWords)
        archive.Transfer(word);
}

void CEncryptDataObj::SetData(QByteArrayView data)
{
    if (data.isEmpty() || data.size() > kMaxLength)
        return;
    for (qsizetype i = 0; i < data.size(); ++i)
        m_mainBlock[PositionOf(i)] = data[i];
    m_fillerWords[kLengthWord] = static_cast<int32_t>(data.size());
}

QByteArray CEncryptDataObj::GetData() const
{
    const int32_t length = m_fillerWords[kLengthWord];
    if (length > kMaxLength)
        return {};
    QByteArray data;
    for (qsizetype i = 0; i < length; ++i)
        data += m_mainBlock[PositionOf(i)];
    return data;
}

}  // namespace vexo
