#include "core/controls/picture_view.h"

#include "core/platform/painter.h"

namespace vexo {

CPictureEx::CPictureEx(QWidget* parent)
    : QWidget(parent)
{
    m_nextFrame.setSingleShot(true);
    connect(&m_nextFrame, &QTimer::timeout, this, [this] { update(); });
}

void CPictureEx::paintEvent(QPaintEvent*)
{
    if (IsPlaying())
        m_nextFrame.start(GetTimeToNextFrame());
    Painter painter(this);
    DrawDC(painter, 0, 0);
}

void CPictureEx::OnChanged()
{
    updateGeometry();
    update();
}

}  // namespace vexo
