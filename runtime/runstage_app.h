#pragma once

#include "core/engine/win_app.h"

namespace vexo {
class EndSignals;
}

namespace vexo::station {

/// The station as a program. It opens the history at its start, and warns when no history can be kept, and
/// goes on. Opening may take seconds, as when it delivers the rows that waited at the last end: a window then
/// says what is going on.
class CVexoRunstageApp : public CVexoWinApp
{
public:
    /// An ending signal during the start cuts it short, whatever it waits for.
    explicit CVexoRunstageApp(const EndSignals* ending = nullptr);

    /// An ending signal came during the start, so the program is to end at once.
    bool IsEnding() const { return m_isEnding; }

private:
    bool OpenHistory();

    bool m_isEnding = false;
};

}  // namespace vexo::station
