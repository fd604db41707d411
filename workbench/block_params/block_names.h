#pragma once

#include <QString>

namespace vexo {

/// Both are empty for a type that the editors do not offer.
QString GetBlockTypeName(int type);
QString GetBlockParamName(int type, int parameter);

}  // namespace vexo
