#pragma once

#include <QString>

namespace vexo {

/// Whether the file manager offers the running program, under this title, for setup packages.
bool OpensPackages(const QString& title);
/// Adds or removes that offer, and tells whether it stands afterwards.
bool SetOpensPackages(const QString& title, bool offered);

}  // namespace vexo
