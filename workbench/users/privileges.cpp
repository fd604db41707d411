#include "workbench/users/privileges.h"

#include <QObject>

namespace vexo {

QString GetPrivilegeName(UserLevel level)
{
    if (level == UserLevel::Admin)
        return QObject::tr("Admin");
    return level == UserLevel::Operator ? QObject::tr("Operator") : QObject::tr("Watcher");
}

UserList CloneUsers(const UserList& users)
{
    UserList clones;
    for (const auto& user : users)
        clones.push_back(user->Clone());
    return clones;
}

}  // namespace vexo
