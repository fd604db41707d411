#include "package/unpack/selection.h"

#include "core/platform/files.h"
#include "package/format/package.h"

#include <QDir>

#include <algorithm>

namespace vexo {

bool Selection::Mask::Matches(const QString& path) const
{
    return pattern.match(path).hasMatch() || pattern.match(path.section('/', -1)).hasMatch();
}

Selection::Selection(const QStringList& selectors, const QDir& currentFolder)
    : m_everything(selectors.isEmpty())
{
    for (const QString& selector : selectors) {
        if (selector.startsWith('@'))
            AddListFile(currentFolder.absoluteFilePath(selector.mid(1)));
        else
            Add(selector);
    }
}

bool Selection::Contains(const QString& path) const
{
    return m_everything || m_paths.contains(path) ||
           std::ranges::any_of(m_masks, [&](const Mask& mask) { return mask.Matches(path); });
}

QStringList Selection::Unmatched(const QStringList& paths) const
{
    QStringList unmatched = (m_paths - QSet<QString>(paths.begin(), paths.end())).values();
    for (const Mask& mask : m_masks) {
        if (std::ranges::none_of(paths, [&](const QString& path) { return mask.Matches(path); }))
            unmatched << mask.text;
    }
    return unmatched;
}

void Selection::Add(QString selector)
{
    selector.replace('\\', '/');
    if (selector.startsWith("./")) {
        m_paths << selector.mid(2);
        return;
    }
    const QString pattern = QRegularExpression::escape(selector).replace(R"(\*)", ".*").replace(R"(\?)", ".");
    m_masks.append({selector, QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                                                 QRegularExpression::CaseInsensitiveOption)});
}

void Selection::AddListFile(const QString& listFile)
{
    const std::optional<QString> text = ReadTextFile(listFile);
    if (!text)
        throw PackageError{PackageError::Kind::MissingFile, listFile};
    for (const QString& line : text->split('\n')) {
        if (!line.trimmed().isEmpty())
            Add(line.trimmed());
    }
}

}  // namespace vexo
