#pragma once

#include "core/platform/painter.h"

namespace vexo {

/// The stored names of the line styles, in the order of `PenStyle`.
inline constexpr std::array kLineStyleNames{"PS_SOLID",   "PS_DASH",       "PS_DOT",
                                            "PS_DASHDOT", "PS_DASHDOTDOT", "PS_NULL"};

/// Case matters, and an unknown name is solid.
inline PenStyle GetPenStyle(const QString& name)
{
    for (size_t i = 0; i < kLineStyleNames.size(); ++i) {
        if (name == QLatin1StringView(kLineStyleNames[i]))
            return static_cast<PenStyle>(i);
    }
    return PenStyle::Solid;
}

}  // namespace vexo
