#pragma once

#include "core/platform/color.h"
#include "core/platform/geometry.h"

#include <QImage>

#include <memory>
#include <optional>

namespace vexo {

class Painter;
struct Picture;

/// Shows a still picture, or plays an animation without end. It needs neither window nor timer: each drawing
/// shows the frame that is due by the monotonic clock.
class PicturePlayer
{
public:
    virtual ~PicturePlayer() = default;

    /// A relative path starts at the program folder. After a failure the player is empty.
    bool Load(const QString& path);
    bool LoadFromData(const QByteArray& bytes);
    void UnLoad();

    /// Starts an animation, or resumes it; one that plays already goes on. False when nothing is loaded.
    bool Draw();
    /// Holds the current frame.
    void Stop();
    /// Puts the current frame, or its paint rectangle, with the top-left corner at (x, y).
    void DrawDC(Painter& painter, int x, int y) const;

    QImage GetCurrentFrame() const;
    /// The milliseconds until the frame changes; -1 when it never will.
    int GetTimeToNextFrame() const;

    /// Shows through the transparent pixels. Each load resets it.
    void SetBkColor(Color color);
    Color GetBkColor() const { return m_backColor; }
    /// The part to draw; an empty rectangle stands for the whole picture.
    void SetPaintRect(const Rect& rect);
    const Rect& GetPaintRect() const { return m_paintRect; }

    QSize GetSize() const;
    /// The picture came from GIF data, animated or not.
    bool IsGIF() const;
    bool IsAnimatedGIF() const { return GetFrameCount() > 0; }
    bool IsPlaying() const { return m_startedAt.has_value(); }
    /// 0 for a still picture.
    int GetFrameCount() const;

protected:
    /// Called when the picture, its look or the playing state has changed.
    virtual void OnChanged() {}

private:
    bool Adopt(std::shared_ptr<const Picture> picture);
    int64_t GetPlayedMs() const;

    std::shared_ptr<const Picture> m_picture;
    std::optional<int64_t> m_startedAt;
    int64_t m_playedBeforeMs = 0;
    Color m_backColor = classic::kButtonFace;
    Rect m_paintRect;
};

}  // namespace vexo
