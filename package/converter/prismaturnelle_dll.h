#pragma once

#include "services/publish/exports.h"

namespace vexo {

/// Binds the library that converts between a project file and its published form.
///
/// Both conversions return the path of the file they made, or an empty text when the library is missing or
/// refuses the file.
class CPrismaturnelleDll
{
public:
    /// Binds the library in the program folder.
    CPrismaturnelleDll();
    explicit CPrismaturnelleDll(const QString& libraryPath);

    QString ConvertToBin(const QString& projectPath) const;
    /// When it fails, `reason` receives what the library said of the file, which may be nothing.
    QString ConvertFromBin(const QString& publishedPath, QString* reason = nullptr) const;

private:
    SharedLibrary m_library;
};

}  // namespace vexo
