#include "core/platform/names.h"

#include "core/platform/paths.h"

#include <algorithm>

namespace vexo {

bool IsVariableNameValid(QStringView name)
{
    const bool sortsAsDigit = name.compare(u"0") >= 0 && name.compare(u"9") <= 0;
    const bool holdsReserved = std::ranges::find_first_of(name, kReservedCharacters) != name.end();
    return !name.isEmpty() && !sortsAsDigit && !holdsReserved && !name.contains(u' ');
}

QString GetNameFromNamePath(const QString& path)
{
    return path.sliced(WithForwardSlashes(path).lastIndexOf('/') + 1);
}

QString GetTitleFromNameWithExt(const QString& name)
{
    const qsizetype point = name.lastIndexOf('.');
    return point < 0 ? name : name.first(point);
}

QStringList ParseBigStringToArray(const QString& text, const QString& separator)
{
    if (separator.isEmpty() || !text.contains(separator))
        return {text};
    return text.split(separator, Qt::SkipEmptyParts);
}

}  // namespace vexo
