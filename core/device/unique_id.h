#pragma once

#include <QString>

namespace vexo {

/// A new random identifier such as "{1B4E28BA-2FA1-4bd2-883F-0016D3CCA427}". Its third group is in lower
/// case.
QString CreateGUID();

/// The same as 32 digits: the key by which devices and elements are found.
QString CreateOnlyOneID();

}  // namespace vexo
