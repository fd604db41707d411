#include "package/converter/prismaturnelle_dll.h"

#include "core/platform/paths.h"
#include "core/platform/text.h"

#include <array>

namespace vexo {

namespace {

template <class Call>
QString PathFrom(Call call)
{
    std::array<char, kConvertedPathSize> out{};
    try {
        return call(out.data()) > 0 ? ReadField(out) : QString();
    } catch (...) {
        return {};
    }
}

}  // namespace

CPrismaturnelleDll::CPrismaturnelleDll()
    : CPrismaturnelleDll(SharedLibrary::PathOf(GetProgramFolder(), "Prismaturnelle"))
{}

CPrismaturnelleDll::CPrismaturnelleDll(const QString& libraryPath)
{
    m_library.Load(libraryPath);
}

QString CPrismaturnelleDll::ConvertToBin(const QString& projectPath) const
{
    const auto convert = m_library.Resolve<decltype(::ConvertToBin)>("ConvertToBin");
    return PathFrom(
        [&](char* out) { return convert ? convert(EncodeText(projectPath).constData(), out) : -1; });
}

QString CPrismaturnelleDll::ConvertFromBin(const QString& publishedPath) const
{
    const auto convert = m_library.Resolve<decltype(::ConvertFromBin)>("ConvertFromBin");
    return PathFrom(
        [&](char* out) { return convert ? convert(out, EncodeText(publishedPath).constData()) : -1; });
}

}  // namespace vexo
