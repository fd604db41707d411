#include "core/diagram/counters.h"

namespace vexo {

namespace {

// No count gets this far by itself, so larger loaded values need no reserving and cannot overflow a counter.
constexpr int kLargestReserved = 1'000'000'000;

int lastGroup = 0;
qint64 nextName = 0;

}  // namespace

int NextGroupNumber()
{
    return ++lastGroup;
}

QString NextEntityName()
{
    return QString::number(nextName++);
}

bool IsRunningName(const QString& name)
{
    bool isNumber = false;
    name.toUInt(&isNumber);
    return isNumber;
}

void ReserveGroupAndName(int group, const QString& name)
{
    if (group <= kLargestReserved)
        lastGroup = std::max(lastGroup, group);

    bool isNumber = false;
    const qint64 number = name.toLongLong(&isNumber);
    if (isNumber && number <= kLargestReserved)
        nextName = std::max(nextName, number + 1);
}

}  // namespace vexo
