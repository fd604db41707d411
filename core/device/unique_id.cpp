#include "core/device/unique_id.h"

#include <QUuid>

namespace vexo {

QString CreateGUID()
{
    constexpr int kThirdGroup = 15;
    constexpr int kGroupLength = 4;
    const QString lower = QUuid::createUuid().toString();
    return lower.toUpper().replace(kThirdGroup, kGroupLength, lower.sliced(kThirdGroup, kGroupLength));
}

QString CreateOnlyOneID()
{
    return CreateGUID().remove(u'{').remove(u'}').remove(u'-');
}

}  // namespace vexo
