#pragma once

#include <QImage>

#include <cstdint>
#include <memory>
#include <vector>

namespace vexo {

/// A decoded picture file: one image, or the frames of an animation. It has at least one frame.
struct Picture {
    struct Frame {
        QImage image;  ///< complete, not a difference to the frame before
        int durationMs = 0;
    };

    std::vector<Frame> frames;
    bool gif = false;  ///< the data began with "GIF", whatever its version bytes

    const QImage& Image() const { return frames.front().image; }
    QSize Size() const { return Image().size(); }
    bool IsAnimated() const { return frames.size() > 1; }
    /// The frame that shows `elapsedMs` after the start of the endlessly repeated animation.
    size_t FrameAt(int64_t elapsedMs) const;
};

using PicturePtr = std::shared_ptr<const Picture>;

/// The picture in a file of any known format, or null when it is missing, damaged or absurdly large.
/// Holders of one unchanged file share one picture. Safe from any thread; keep the result, and never call it
/// while painting.
PicturePtr LoadPicture(const QString& path);
PicturePtr DecodePicture(const QByteArray& bytes);

}  // namespace vexo
