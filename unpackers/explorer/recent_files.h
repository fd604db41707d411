#pragma once

#include <QMenu>

namespace vexo {

struct History;

/// The first folder below the root, "..", and the file name, for a path that lies deeper; else the path
/// itself.
QString ShortenedPath(const QString& path);

/// The menu of recently opened files, below an item that clears it. F11 opens the newest.
class TRecentFile : public QMenu
{
    Q_OBJECT

public:
    TRecentFile(History& history, const QString& clearText, QWidget* parent);

    void Add(const QString& path);
    /// Entries show shortened paths, and the whole path as their tip. Off by default.
    void SetShortCaption(bool isShort);

signals:
    void ItemClicked(const QString& path);

private:
    void Clear();
    void Refill();

    History& m_history;
    QList<QAction*> m_entries;
    bool m_isShortCaption = false;
};

}  // namespace vexo
