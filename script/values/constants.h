#pragma once

#include "script/values/value.h"

namespace vexo::script {

/// The predefined constant (vbCrLf, vbYes and so on) whose name in lower case is `key`, or null.
const Value* FindConstant(const QString& key);

}  // namespace vexo::script
