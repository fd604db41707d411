#pragma once

#include <QStringList>

namespace vexo {

/// The statements that create the tables which are missing. They are explained in docs/history.md.
QStringList SchemaStatements(bool forServer);

}  // namespace vexo
