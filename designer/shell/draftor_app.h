#pragma once

#include "core/engine/win_app.h"

namespace vexo::designer {

/// The designer as a program. It remembers the projects that were open last.
class CVexoDraftorApp : public CVexoWinApp
{
public:
    static constexpr int kRecentFiles = 4;

    /// The newest comes first.
    static QStringList GetRecentFileList();
    static void AddToRecentFileList(const QString& path);
    static void RemoveFromRecentFileList(const QString& path);
};

}  // namespace vexo::designer
