#pragma once

#include "core/model/user.h"

namespace vexo {

/// "Admin", "Operator" or, for every other level, "Watcher".
QString GetPrivilegeName(UserLevel level);
/// Whether a user of `level` may do what needs the rights of `needed`.
bool HasRightsOf(UserLevel level, UserLevel needed);

UserList CloneUsers(const UserList& users);

}  // namespace vexo
