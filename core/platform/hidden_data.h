#pragma once

#include "core/platform/archive.h"

#include <array>

namespace vexo {

/// Four printable characters for each started group of three bytes, as uuencode maps them, without lines.
QByteArray EnCode3To4(QByteArrayView data);
/// The four characters of one to three bytes; empty for any other count.
QByteArray EnCodeGroup3To4(QByteArrayView group);

/// Stores up to 100 bytes among random filler, so that they do not show at a glance. This is no encryption.
class CEncryptDataObj : public Serializable
{
public:
    static constexpr std::string_view kClassName = "CEncryptDataObj";
    static constexpr int kMaxLength = 100;

    CEncryptDataObj();

    std::string_view ClassName() const override { return kClassName; }
    void Serialize(Archive& archive) override;

    /// Ignores data that is empty or too long.
    void SetData(QByteArrayView data);
    /// Empty when nothing was set.
    QByteArray GetData() const;

private:
    std::array<int32_t, 50> m_fillerWords;
    std::array<char, 400> m_mainBlock;
    std::array<uint8_t, 100> m_tailBlock;
};

}  // namespace vexo
