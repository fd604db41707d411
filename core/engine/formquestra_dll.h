#pragma once

#include "core/device/device_param.h"

namespace vexo {

/// Binds the model library. Without the library every model is unknown.
class CFormquestraDLL
{
public:
    /// Loads the library of the program folder.
    CFormquestraDLL();
    explicit CFormquestraDLL(const QString& libraryPath);

    /// All zero for an unknown model.
    DLLFORMQUESTRA GetConfigFromModel(const QString& model) const;
    /// The same, with the sizes of a common controller standing in for an unknown one.
    DLLFORMQUESTRA GetConfigOrDefault(const QString& model) const;

private:
    using Entry = int(const char*, DLLFORMQUESTRA*);

    Entry* m_getConfig = nullptr;
};

}  // namespace vexo
