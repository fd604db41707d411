#pragma once

#include <QPoint>
#include <QSize>
#include <QStringList>

#include <array>
#include <optional>

namespace vexo {

/// Texts that were used lately, the newest first.
struct History {
    QStringList entries;
    int limit = 10;

    /// Puts the text first, once, and drops the oldest entries beyond the limit. An empty text is ignored.
    void Add(const QString& text);
};

/// What the explorer remembers in "Config.ini".
struct ExplorerSettings {
    /// The value of listPercent that stands for a collapsed log.
    static constexpr int kLogCollapsed = 99;
    static constexpr QSize kMinimumSize{540, 415};

    bool onTop = false;
    bool openTarget = false;
    bool logVisible = true;
    int logMaxLines = 1000;
    int listPercent = 65;
    bool maximized = false;
    std::optional<QPoint> position;
    QSize size = kMinimumSize;
    std::array<int, 5> columnWidths{120, 60, 90, 110, 130};
    History files;
    History parameters;
    History folders;

    /// Recent files that no longer exist are skipped.
    static ExplorerSettings Load();
    /// The explorer works without its settings, so a failure is not reported.
    void Save() const;
};

}  // namespace vexo
