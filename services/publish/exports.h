#pragma once

#include "core/platform/shared_library.h"

namespace vexo {

/// The size of the buffer that receives a path, its terminator included. Paths are UTF-8.
inline constexpr int kConvertedPathSize = 260;

}  // namespace vexo

/// Publishes "NAME.vxpj" as "NAME.bin" beside it. An intact published file is left as it is and named again.
/// Returns 1 with the published file's path in `out`, or 0.
VEXO_EXPORT int ConvertToBin(const char* in, char* out);

/// Restores a published file as "Temp/NAME.vxpj" in the program folder, where it cannot replace the project
/// that it was made from. Returns 1 with that path in `out`, or 0, as for a damaged file or one that would
/// expand beyond the bound of a project; then `out` holds the reason, or nothing.
VEXO_EXPORT int ConvertFromBin(char* out, const char* in);
