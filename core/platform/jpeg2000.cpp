#include "core/platform/jpeg2000.h"

#include <QBuffer>

#include <algorithm>
#include <memory>
#include <openjpeg.h>

namespace vexo {
namespace {

constexpr QByteArrayView kFileSignature("\0\0\0\x0CjP  ", 8);
constexpr QByteArrayView kStreamSignature("\xFF\x4F\xFF\x51", 4);
constexpr uint64_t kMaxPixels = 32 << 20;

template <class T>
using Handle = std::unique_ptr<T, void (*)(T*)>;

Handle<opj_stream_t> OpenStream(QBuffer& buffer)
{
    Handle<opj_stream_t> stream(opj_stream_default_create(OPJ_TRUE), opj_stream_destroy);
    opj_stream_set_user_data(stream.get(), &buffer, nullptr);
    opj_stream_set_user_data_length(stream.get(), buffer.size());
    opj_stream_set_read_function(stream.get(), [](void* to, OPJ_SIZE_T size, void* source) {
        const qint64 count = static_cast<QBuffer*>(source)->read(static_cast<char*>(to), qint64(size));
        return static_cast<OPJ_SIZE_T>(count > 0 ? count : -1);
    });
    opj_stream_set_skip_function(stream.get(), [](OPJ_OFF_T size, void* source) -> OPJ_OFF_T {
        return static_cast<QBuffer*>(source)->skip(size) == size ? size : -1;
    });
    opj_stream_set_seek_function(stream.get(), [](OPJ_OFF_T position, void* source) -> OPJ_BOOL {
        return static_cast<QBuffer*>(source)->seek(position);
    });
    return stream;
}

bool IsUsable(const opj_image_comp_t& plane)
{
    return plane.data && plane.w > 0 && plane.h > 0 && plane.prec >= 1 && plane.prec <= 31;
}

/// The value 0..255 of one plane, which may have fewer samples than the image has pixels.
int Sample(const opj_image_comp_t& plane, QSize size, int x, int y)
{
    const uint64_t row = uint64_t{plane.h} * y / size.height();
    const uint64_t column = uint64_t{plane.w} * x / size.width();
    const int64_t top = (int64_t{1} << plane.prec) - 1;
    const int64_t value = plane.data[row * plane.w + column] + (plane.sgnd ? top / 2 + 1 : 0);
    return static_cast<int>(std::clamp<int64_t>(value, 0, top) * 255 / top);
}

QRgb FromLumaAndChroma(int luma, int blue, int red, int alpha)
{
    const auto channel = [luma](double offset) { return std::clamp(qRound(luma + offset), 0, 255); };
    return qRgba(channel(1.402 * (red - 128)), channel(-0.344 * (blue - 128) - 0.714 * (red - 128)),
                 channel(1.772 * (blue - 128)), alpha);
}

QImage ToImage(const opj_image_t& source)
{
    const size_t planes = std::min<size_t>(source.numcomps, 4);
    if (planes == 0 || !std::all_of(source.comps, source.comps + planes, IsUsable))
        return {};
    const bool hasColor = planes >= 3;
    const bool hasAlpha = planes % 2 == 0;

    QImage image(static_cast<int>(source.comps[0].w), static_cast<int>(source.comps[0].h),
                 hasAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const auto at = [&](size_t plane) { return Sample(source.comps[plane], image.size(), x, y); };
            const int alpha = hasAlpha ? at(planes - 1) : 255;
            if (hasColor && source.color_space == OPJ_CLRSPC_SYCC)
                row[x] = FromLumaAndChroma(at(0), at(1), at(2), alpha);
            else
                row[x] = qRgba(at(0), at(hasColor ? 1 : 0), at(hasColor ? 2 : 0), alpha);
        }
    }
    return image;
}

}  // namespace

bool IsJpeg2000(const QByteArray& bytes)
{
    return bytes.startsWith(kFileSignature) || bytes.startsWith(kStreamSignature);
}

QImage DecodeJpeg2000(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const Handle<opj_stream_t> stream = OpenStream(buffer);
    const OPJ_CODEC_FORMAT format = bytes.startsWith(kFileSignature) ? OPJ_CODEC_JP2 : OPJ_CODEC_J2K;
    const Handle<opj_codec_t> codec(opj_create_decompress(format), opj_destroy_codec);
    opj_dparameters_t parameters;
    opj_set_default_decoder_parameters(&parameters);

    opj_image_t* header = nullptr;
    const bool hasHeader =
        opj_setup_decoder(codec.get(), &parameters) && opj_read_header(stream.get(), codec.get(), &header);
    const Handle<opj_image_t> image(header, opj_image_destroy);
    if (!hasHeader || uint64_t{image->x1 - image->x0} * (image->y1 - image->y0) > kMaxPixels)
        return {};
    return opj_decode(codec.get(), stream.get(), image.get()) ? ToImage(*image) : QImage();
}

}  // namespace vexo
