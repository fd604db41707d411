#pragma once

#include <QMenu>

namespace vexo {

struct History;

/// The menu of recently opened files, below an item that clears it. F11 opens the newest.
class TRecentFile : public QMenu
{
    Q_OBJECT

public:
    TRecentFile(History& history, const QString& clearText, QWidget* parent);

    void Add(const QString& path);

signals:
    void ItemClicked(const QString& path);

private:
    void Clear();
    void Refill();

    History& m_history;
    QList<QAction*> m_entries;
};

}  // namespace vexo
