#pragma once

#include "core/platform/archive.h"
#include "core/platform/text.h"

namespace vexo {

/// Transfers a text that the file holds in a terminated field of `Size` bytes.
template <size_t Size>
void TransferFixedText(Archive& archive, QString& text)
{
    std::array<char, Size> field{};
    WriteField(field, text);
    archive.Transfer(field);
    if (archive.IsLoading())
        text = ReadField(field);
}

}  // namespace vexo
