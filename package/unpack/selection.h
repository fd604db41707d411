#pragma once

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

class QDir;

namespace vexo {

/// The files that a command line asks for; without selectors, all of them.
///
/// "./path" is one exact path and "@file" a text file with one selector a line. Anything else is a mask
/// with * and ?, which is matched against the whole path and against the file name, ignoring case.
class Selection
{
public:
    /// Throws PackageError when a list file cannot be read.
    Selection(const QStringList& selectors, const QDir& currentFolder);

    bool Contains(const QString& path) const;
    /// The exact paths and the masks that select none of the given paths.
    QStringList Unmatched(const QStringList& paths) const;

private:
    struct Mask {
        QString text;
        QRegularExpression pattern;

        bool Matches(const QString& path) const;
    };

    void Add(QString selector);
    void AddListFile(const QString& listFile);

    bool m_everything;
    QSet<QString> m_paths;
    QList<Mask> m_masks;
};

}  // namespace vexo
