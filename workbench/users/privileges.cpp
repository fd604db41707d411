#include "workbench/users/privileges.h"

#include <QObject>

namespace vexo {

QString GetPrivilegeName(UserLevel level)
{
    if (level == UserLevel::Admin)
        return QObject::tr("Admin");
    return level == UserLevel::Operator ? QObject::tr("Operator") : QObject::tr("Watcher");
}

bool HasRightsOf(UserLevel level, UserLevel needed)
{
    // Any level that is not known has the rights of a watcher.
    const auto rank = [](UserLevel value) {
        return value == UserLevel::Admin || value == UserLevel::Operator
                   ? static_cast<int>(value)
                   : static_cast<int>(UserLevel::Watcher);
    };
    return rank(level) <= rank(needed);
}

UserList CloneUsers(const UserList& users)
{
    UserList clones;
    for (const auto& user : users)
        clones.push_back(user->Clone());
    return clones;
}

}  // namespace vexo
