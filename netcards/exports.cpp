#include "core/platform/shared_library.h"
#include "netcards/adapters.h"

VEXO_EXPORT int GetNetCardInfo(vexo::NETCARDINFO* cards)
{
    try {
        return cards ? vexo::FillNetCards(vexo::ListAdapters(), cards) : 0;
    } catch (const std::exception&) {
        return 0;
    }
}
