#include "core/engine/formquestra_dll.h"

#include "core/platform/paths.h"
#include "core/platform/shared_library.h"
#include "core/platform/text.h"

namespace vexo {

CFormquestraDLL::CFormquestraDLL()
    : CFormquestraDLL(SharedLibrary::PathOf(GetProgramFolder(), QStringLiteral("Formquestra")))
{}

CFormquestraDLL::CFormquestraDLL(const QString& libraryPath)
{
    if (SharedLibrary library; library.Load(libraryPath))
        m_getConfig = library.Resolve<Entry>("GetConfigFromModel");
}

DLLFORMQUESTRA CFormquestraDLL::GetConfigFromModel(const QString& model) const
{
    DLLFORMQUESTRA config;
    if (m_getConfig)
        m_getConfig(EncodeText(model).constData(), &config);
    return config;
}

DLLFORMQUESTRA CFormquestraDLL::GetConfigOrDefault(const QString& model) const
{
    const DLLFORMQUESTRA config = GetConfigFromModel(model);
    if (config.digitalInputs > 0 && config.digitalOutputs > 0)
        return config;
    return {
        .digitalInputs = 8,
        .digitalOutputs = 4,
        .analogInputs = 4,
        .analogOutputs = 2,
        .digitalModules = 8,
        .analogModules = 8,
        .moduleDigitalInputs = 8,
        .moduleDigitalOutputs = 4,
        .moduleAnalogInputs = 4,
        .moduleAnalogOutputs = 2,
        .flags = config.flags,
        .analogFlags = config.analogFlags,
        .memoryAddresses = 512,
    };
}

}  // namespace vexo
