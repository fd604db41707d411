#include "unpackers/explorer/recent_files.h"

#include "unpackers/explorer/settings.h"

namespace vexo {

TRecentFile::TRecentFile(History& history, const QString& clearText, QWidget* parent)
    : QMenu(parent)
    , m_history(history)
{
    setObjectName("recentFiles");
    addAction(clearText, this, &TRecentFile::Clear)->setObjectName("clearHistory");
    addSeparator();
    Refill();
}

void TRecentFile::Add(const QString& path)
{
    m_history.Add(path);
    Refill();
}

void TRecentFile::Clear()
{
    m_history.entries.clear();
    Refill();
}

void TRecentFile::Refill()
{
    // One of them may be the entry whose click is being handled.
    for (QAction* entry : std::exchange(m_entries, {})) {
        removeAction(entry);
        entry->deleteLater();
    }
    for (const QString& path : m_history.entries) {
        m_entries << addAction(QString(path).replace('&', "&&"), this,
                               [this, path] { emit ItemClicked(path); });
        m_entries.last()->setObjectName("recentFile");
    }
    if (!m_entries.isEmpty())
        m_entries.first()->setShortcut(Qt::Key_F11);
}

}  // namespace vexo
