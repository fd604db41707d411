#include "unpackers/explorer/recent_files.h"

#include "unpackers/explorer/settings.h"

#include <QRegularExpression>

namespace vexo {

QString ShortenedPath(const QString& path)
{
    // A root ("/", "C:\" or "C:/"), the first folder with its separator, at least one more folder, and the
    // name.
    static const QRegularExpression deep(R"(^([A-Za-z]:)?([/\\])([^/\\]+[/\\])(?:[^/\\]+[/\\])+([^/\\]+)$)");
    const QRegularExpressionMatch match = deep.match(path);
    if (!match.hasMatch())
        return path;
    const QString separator = match.captured(2);
    return match.captured(1) + separator + match.captured(3) + ".." + separator + match.captured(4);
}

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

void TRecentFile::SetShortCaption(bool isShort)
{
    m_isShortCaption = isShort;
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
        const QString caption = m_isShortCaption ? ShortenedPath(path) : path;
        m_entries << addAction(QString(caption).replace('&', "&&"), this,
                               [this, path] { emit ItemClicked(path); });
        m_entries.last()->setObjectName("recentFile");
        m_entries.last()->setToolTip(path);
        m_entries.last()->setStatusTip(path);
    }
    if (!m_entries.isEmpty())
        m_entries.first()->setShortcut(Qt::Key_F11);
}

}  // namespace vexo
