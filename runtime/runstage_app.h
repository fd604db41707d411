#pragma once

#include "core/engine/win_app.h"

namespace vexo::station {

/// The station as a program. It warns at its start when no history can be kept, and goes on.
class CVexoRunstageApp : public CVexoWinApp
{
public:
    CVexoRunstageApp();
};

}  // namespace vexo::station
