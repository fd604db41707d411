#pragma once

#include "core/controls/picture_player.h"

#include <QTimer>
#include <QWidget>

namespace vexo {

/// A picture player in a window of its own, which repaints whenever a frame is due.
class CPictureEx : public QWidget, public PicturePlayer
{
    Q_OBJECT

public:
    explicit CPictureEx(QWidget* parent = nullptr);

    QSize sizeHint() const override { return GetPaintRect().IsEmpty() ? GetSize() : GetPaintRect().Size(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void OnChanged() override;

private:
    QTimer m_nextFrame;
};

}  // namespace vexo
