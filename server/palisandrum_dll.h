#pragma once

#include "core/platform/shared_library.h"

#include <vector>

namespace vexo {

/// A network adapter that the relay can listen on.
struct NetCard {
    QString name;
    QString address;
};

/// The binding of the adapter library in the program folder.
class CPalisandrumDLL
{
public:
    CPalisandrumDLL();

    /// Empty also when the library or its export is missing.
    std::vector<NetCard> GetNetCardInfo() const;

private:
    SharedLibrary m_library;
};

}  // namespace vexo
