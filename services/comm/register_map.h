#pragma once

#include "core/net/modbus/messages.h"

#include <QString>

#include <map>

namespace vexo {
struct Area;
}

namespace vexo::comm {

/// A run of entries in one table of a station.
struct Span {
    modbus::Table table = {};
    int address = 0;
    int count = 0;
};

/// Tells where the items of each area lie in a station's tables.
class RegisterMap
{
public:
    /// Reads a file with a section for each area. A section that makes no sense leaves its area unmapped.
    explicit RegisterMap(const QString& path);

    /// Nothing for an unmapped area, and for items beyond the end of the table.
    std::optional<Span> Locate(const Area& area, int module, int start, int itemCount) const;

private:
    struct Placement {
        modbus::Table table = {};
        int base = 0;
    };

    std::map<const Area*, Placement> m_placements;
};

}  // namespace vexo::comm
