#include "package/format/package.h"

#include <QStringList>

#include <algorithm>

namespace vexo {

bool IsSafeEntryPath(const QString& path)
{
    if (path.contains('\\') || path != Printable(path))
        return false;
    const auto isSpecial = [](const QString& name) { return name.isEmpty() || name == "." || name == ".."; };
    return std::ranges::none_of(path.split('/'), isSpecial);
}

QString Printable(QString text)
{
    for (QChar& character : text) {
        if (character.category() == QChar::Other_Control)
            character = '?';
    }
    return text;
}

}  // namespace vexo
