#include "designer/pages/looks/picture_view.h"

#include "core/elements/pictures/picture_file.h"
#include "core/platform/painter.h"

#include <QPainter>

namespace vexo {
namespace {

class PictureView : public ElementField
{
public:
    PictureView(ElementDraft& draft, QSize size, std::function<QString(const CDiagramEntity&)> nameOf)
        : ElementField(draft)
        , m_size(size)
        , m_nameOf(std::move(nameOf))
    {
        setMinimumSize(size);
    }

    void Refresh() override
    {
        m_picture = PictureFile(Draft().GetAppPath(), m_nameOf(Draft()));
        update();
    }

private:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter surface(this);
        Painter painter(surface);
        m_picture.Draw(painter, Rect::FromSize({(width() - m_size.width()) / 2, 0}, m_size), false);
    }

    QSize m_size;
    std::function<QString(const CDiagramEntity&)> m_nameOf;
    PictureFile m_picture;
};

}  // namespace

Field* MakePictureView(ElementDraft& draft, QSize size, std::function<QString(const CDiagramEntity&)> nameOf)
{
    return new PictureView(draft, size, std::move(nameOf));
}

}  // namespace vexo
