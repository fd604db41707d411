#include "package/converter/prismaturnelle_dll.h"

#include "core/platform/paths.h"
#include "core/platform/text.h"

#include <array>

namespace vexo {

namespace {

/// A library that refuses a file may leave the reason in the buffer of the path.
template <class Call>
QString PathFrom(Call call, QString* reason = nullptr)
{
    std::array<char, kConvertedPathSize> out{};
    try {
        const int result = call(out.data());
        if (result > 0)
            return ReadField(out);
        if (reason && result == 0)
            *reason = ReadField(out);
    } catch (...) {
    }
    return {};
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

QString CPrismaturnelleDll::ConvertFromBin(const QString& publishedPath, QString* reason) const
{
    const auto convert = m_library.Resolve<decltype(::ConvertFromBin)>("ConvertFromBin");
    return PathFrom(
        [&](char* out) { return convert ? convert(out, EncodeText(publishedPath).constData()) : -1; },
        reason);
}

}  // namespace vexo
