#include "core/platform/picture.h"

#include "core/platform/files.h"
#include "core/platform/jpeg2000.h"

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

#include <map>
#include <mutex>
#include <tuple>

namespace vexo {
namespace {

constexpr qsizetype kMaxBytes = 256 << 20;
/// Files that ask for less mean "at the usual pace".
constexpr int kShortestFrameMs = 20;
constexpr int kUsualFrameMs = 100;

/// Qt accepts an uncompressed bitmap that is cut short, and leaves the missing rows undefined.
bool IsTruncatedBitmap(const QByteArray& bytes)
{
    constexpr qsizetype kHeaderBytes = 54;
    constexpr uint32_t kInfoHeaderBytes = 40;
    if (!bytes.startsWith("BM") || bytes.size() < kHeaderBytes)
        return false;
    const auto word = [&](int offset) { return qFromLittleEndian<uint32_t>(bytes.constData() + offset); };
    const bool isCompressed = word(30) != 0;
    if (word(14) < kInfoHeaderBytes || isCompressed)
        return false;
    const int64_t rowBytes = (int64_t{word(18)} * (word(28) & 0xFFFF) + 31) / 32 * 4;
    const int64_t rows = std::abs(int64_t{static_cast<int32_t>(word(22))});
    return rows > 0 && rowBytes > (bytes.size() - int64_t{word(10)}) / rows;
}

QImage ForPainting(const QImage& image)
{
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

std::vector<Picture::Frame> ReadFrames(QByteArray bytes, const QByteArray& formatHint)
{
    std::vector<Picture::Frame> frames;
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    if (!reader.canRead())  // some formats have no signature
        reader.setFormat(formatHint);
    const bool isAnimation = reader.supportsAnimation();
    qsizetype total = 0;
    for (QImage image; total < kMaxBytes && reader.read(&image);) {
        const int delay = reader.nextImageDelay();
        frames.push_back({ForPainting(image), delay < kShortestFrameMs ? kUsualFrameMs : delay});
        total += frames.back().image.sizeInBytes();
        const int announced = reader.imageCount();
        if (!isAnimation || !reader.canRead() || (announced > 0 && std::ssize(frames) >= announced))
            break;
    }
    return frames;
}

PicturePtr Decode(const QByteArray& bytes, const QByteArray& formatHint)
{
    Picture picture;
    if (IsJpeg2000(bytes))
        picture.frames.push_back({ForPainting(DecodeJpeg2000(bytes)), kUsualFrameMs});
    else if (!IsTruncatedBitmap(bytes))
        picture.frames = ReadFrames(bytes, formatHint);
    if (picture.frames.empty() || picture.Image().isNull())
        return nullptr;
    picture.gif = bytes.startsWith("GIF");
    return std::make_shared<const Picture>(std::move(picture));
}

}  // namespace

size_t Picture::FrameAt(int64_t elapsedMs) const
{
    int64_t period = 0;
    for (const Frame& frame : frames)
        period += frame.durationMs;
    int64_t rest = period > 0 ? elapsedMs % period : 0;
    size_t index = 0;
    while (index + 1 < frames.size() && rest >= frames[index].durationMs)
        rest -= frames[index++].durationMs;
    return index;
}

PicturePtr DecodePicture(const QByteArray& bytes)
{
    return Decode(bytes, {});
}

PicturePtr LoadPicture(const QString& path)
{
    static std::mutex mutex;
    static std::map<std::tuple<QString, qint64, QDateTime>, std::weak_ptr<const Picture>> cache;

    const QFileInfo file(path);
    if (!file.isFile() || file.size() > kMaxBytes)
        return nullptr;
    const std::tuple key(file.absoluteFilePath(), file.size(), file.lastModified());
    {
        const std::lock_guard lock(mutex);
        if (PicturePtr known = cache[key].lock())
            return known;
    }
    PicturePtr picture = Decode(ReadFile(path).value_or(QByteArray()), file.suffix().toLower().toLatin1());
    const std::lock_guard lock(mutex);
    cache[key] = picture;
    std::erase_if(cache, [](const auto& entry) { return entry.second.expired(); });
    return picture;
}

}  // namespace vexo
