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

QString PublishFile(const QFileInfo& source, const QByteArray& content, QString*)
{
    if (Unpublish(content))
        return source.absoluteFilePath();
    if (content.isEmpty() || !EqualsNoCase(source.suffix(), u"vxpj"))
        return {};
    return Store(source.dir().absoluteFilePath(source.completeBaseName() + ".bin"), Publish(content));
}

QString RestoreFile(const QFileInfo& source, const QByteArray& content, QString* error)
{
    const std::optional<QByteArray> project = Unpublish(content, error);
    return project ? Store(ProgramPath("Temp") + '/' + source.completeBaseName() + ".vxpj", *project)
                   : QString();
}

/// On failure `out` may hold the reason, which is cut to fit.
int Convert(QString (*convert)(const QFileInfo&, const QByteArray&, QString*), const char* in,
            char* out) noexcept
{
    try {
        if (!in || !out)
            return 0;
        out[0] = '\0';
        const QFileInfo source(DecodeText(in));
        QString error;
        const std::optional<QByteArray> content = ReadFile(source.filePath(), &error);
        const QString result = content ? convert(source, *content, &error) : QString();
        if (result.isEmpty() || !FitsBuffer(result)) {
            WriteField({out, kConvertedPathSize}, error);
            return 0;
        }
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
