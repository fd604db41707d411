#pragma once

#include <cstdint>

namespace vexo {

/// One network adapter, as `GetNetCardInfo` reports it. Both texts end in a terminator.
struct NETCARDINFO {
    char16_t name[200] = {};
    uint8_t hardwareAddress[20] = {};  ///< the first six bytes count
    char ip[20] = {};
    int32_t isIPv4 = 1;
};
static_assert(sizeof(NETCARDINFO) == 444);

constexpr int kMaxNetCards = 100;

/// The one export of Palisandrum. Fills an array of `kMaxNetCards` records and answers how many it used.
using GetNetCardInfoFunction = int(NETCARDINFO* cards);

}  // namespace vexo
