#include "services/publish/exports.h"

#include "core/platform/files.h"
#include "core/platform/paths.h"
#include "core/platform/text.h"
#include "services/publish/published_format.h"

#include <QDir>

namespace vexo {

namespace {

bool FitsBuffer(const QString& path)
{
    return EncodeText(path).size() < kConvertedPathSize;
}

QString Store(const QString& path, const QByteArray& content)
{
    const bool stored = FitsBuffer(path) && QDir().mkpath(QFileInfo(path).path()) && SaveFile(path, content);
    return stored ? path : QString();
}

QString PublishFile(const QFileInfo& source, const QByteArray& content)
{
    if (Unpublish(content))
        return source.absoluteFilePath();
    if (content.isEmpty() || !EqualsNoCase(source.suffix(), u"vxpj"))
        return {};
    return Store(source.dir().absoluteFilePath(source.completeBaseName() + ".bin"), Publish(content));
}

QString RestoreFile(const QFileInfo& source, const QByteArray& content)
{
    const std::optional<QByteArray> project = Unpublish(content);
    return project ? Store(ProgramPath("Temp") + '/' + source.completeBaseName() + ".vxpj", *project)
                   : QString();
}

int Convert(QString (*convert)(const QFileInfo&, const QByteArray&), const char* in, char* out) noexcept
{
    try {
        if (!in || !out)
            return 0;
        const QFileInfo source(DecodeText(in));
        const std::optional<QByteArray> content = ReadFile(source.filePath());
        const QString result = content ? convert(source, *content) : QString();
        if (result.isEmpty() || !FitsBuffer(result))
            return 0;
        WriteField({out, kConvertedPathSize}, result);
        return 1;
    } catch (...) {
        return 0;
    }
}

}  // namespace

}  // namespace vexo

int ConvertToBin(const char* in, char* out)
{
    return vexo::Convert(vexo::PublishFile, in, out);
}

int ConvertFromBin(char* out, const char* in)
{
    return vexo::Convert(vexo::RestoreFile, in, out);
}
