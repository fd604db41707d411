#pragma once

#include "core/model/user.h"

namespace vexo {

/// "Admin", "Operator" or, for every other level, "Watcher".
QString GetPrivilegeName(UserLevel level);

UserList CloneUsers(const UserList& users);

}  // namespace vexo
