#pragma once

#include <QStringList>

class QTextStream;

namespace vexo {

enum class UnpackExit { Success = 0, Failure = 1, Usage = 2, WrongPassword = 3 };

/// The whole of innounp. Language files are looked for in the program folder.
UnpackExit RunUnpackTool(const QStringList& arguments, const QString& programFolder, QTextStream& out);

}  // namespace vexo
