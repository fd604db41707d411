#include "core/controls/picture_player.h"

#include "core/platform/clock.h"
#include "core/platform/painter.h"
#include "core/platform/paths.h"
#include "core/platform/picture.h"

namespace vexo {
namespace {

/// A delay below 50 ms stands for the usual pace.
int ShownMs(const Picture::Frame& frame)
{
    return frame.durationMs < 50 ? 100 : frame.durationMs;
}

struct Position {
    const Picture::Frame* frame;
    int remainingMs;
};

Position PositionAt(const Picture& picture, int64_t playedMs)
{
    int64_t cycle = 0;
    for (const Picture::Frame& frame : picture.frames)
        cycle += ShownMs(frame);
    int64_t rest = playedMs % cycle;
    const Picture::Frame* frame = picture.frames.data();
    while (rest >= ShownMs(*frame))
        rest -= ShownMs(*frame++);
    return {frame, static_cast<int>(ShownMs(*frame) - rest)};
}

}  // namespace

bool PicturePlayer::Load(const QString& path)
{
    return Adopt(LoadPicture(ProgramPath(path)));
}

bool PicturePlayer::LoadFromData(const QByteArray& bytes)
{
    return Adopt(DecodePicture(bytes));
}

void PicturePlayer::UnLoad()
{
    Adopt(nullptr);
}

bool PicturePlayer::Adopt(PicturePtr picture)
{
    m_picture = std::move(picture);
    m_startedAt.reset();
    m_playedBeforeMs = 0;
    m_backColor = classic::kButtonFace;
    m_paintRect = {};
    OnChanged();
    return m_picture != nullptr;
}

bool PicturePlayer::Draw()
{
    if (IsAnimatedGIF() && !IsPlaying()) {
        m_startedAt = GetMonotonicMs();
        OnChanged();
    }
    return m_picture != nullptr;
}

void PicturePlayer::Stop()
{
    m_playedBeforeMs = GetPlayedMs();
    m_startedAt.reset();
}

void PicturePlayer::DrawDC(Painter& painter, int x, int y) const
{
    if (!m_picture)
        return;
    const QImage frame =
        m_paintRect.IsEmpty() ? GetCurrentFrame() : GetCurrentFrame().copy(m_paintRect.ToQRect());
    painter.FillSolidRect(Rect::FromSize({x, y}, frame.size()), m_backColor);
    painter.DrawImage(QPoint(x, y), frame);
}

QImage PicturePlayer::GetCurrentFrame() const
{
    return m_picture ? PositionAt(*m_picture, GetPlayedMs()).frame->image : QImage();
}

int PicturePlayer::GetTimeToNextFrame() const
{
    return IsPlaying() ? PositionAt(*m_picture, GetPlayedMs()).remainingMs : -1;
}

void PicturePlayer::SetBkColor(Color color)
{
    m_backColor = color;
    OnChanged();
}

void PicturePlayer::SetPaintRect(const Rect& rect)
{
    m_paintRect = rect;
    OnChanged();
}

QSize PicturePlayer::GetSize() const
{
    return m_picture ? m_picture->Size() : QSize(0, 0);
}

bool PicturePlayer::IsGIF() const
{
    return m_picture && m_picture->gif;
}

int PicturePlayer::GetFrameCount() const
{
    return m_picture && m_picture->IsAnimated() ? static_cast<int>(m_picture->frames.size()) : 0;
}

int64_t PicturePlayer::GetPlayedMs() const
{
    return m_playedBeforeMs + (m_startedAt ? GetMonotonicMs() - *m_startedAt : 0);
}

}  // namespace vexo
