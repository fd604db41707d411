#include "core/widgets/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <functional>

namespace vexo {
namespace {

/// What a window is to cover: its size, and the area that it is centred on or the corner it keeps to.
struct Placement {
    QSize wanted;
    std::function<QRect()> over;
    std::optional<QPoint> topLeft;
};

/// None until the window manager has told them.
QMargins FrameMargins(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

/// The available area of the screen that shows the middle of `over`.
QRect AvailableAround(const QWidget& window, const QRect& over)
{
    const QScreen* screen = QGuiApplication::screenAt(over.center());
    return (screen ? screen : window.screen())->availableGeometry();
}

/// The frame's rectangle: within `bounds`, and centred on `over` or at `topLeft` as far as it fits.
QRect FrameRect(QSize size, const QRect& bounds, const QRect& over, std::optional<QPoint> topLeft)
{
    QRect frame(QPoint(), size.boundedTo(bounds.size()));
    if (topLeft)
        frame.moveTopLeft(*topLeft);
    else
        frame.moveCenter(over.center());
    frame.moveLeft(std::clamp(frame.left(), bounds.left(), bounds.right() + 1 - frame.width()));
    frame.moveTop(std::clamp(frame.top(), bounds.top(), bounds.bottom() + 1 - frame.height()));
    return frame;
}

void Place(QWidget& window, const Placement& placement, const QMargins& frame)
{
    const QRect over = placement.over();
    const QRect outside =
        FrameRect(placement.wanted.grownBy(frame), AvailableAround(window, over), over, placement.topLeft);
    window.resize(outside.size().shrunkBy(frame));
    // Before the window exists this is where its frame goes; later the frame follows it.
    window.move(outside.topLeft());
}

/// Places a window again once its window manager has told the size of its frame, unless the window manager
/// has given it a state of its own meanwhile.
class FrameWatch : public QObject
{
public:
    FrameWatch(QWidget& window, Placement placement)
        : QObject(&window)
        , m_window(window)
        , m_placement(std::move(placement))
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        const bool mayShowFrame = type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show;
        if (watched != &m_window || !mayShowFrame || !m_window.isVisible())
            return false;
        constexpr Qt::WindowStates kOwnStates =
            Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;
        const QMargins frame = FrameMargins(m_window);
        if ((m_window.windowState() & kOwnStates) || frame.isNull())
            return false;
        m_window.removeEventFilter(this);
        Place(m_window, m_placement, frame);
        deleteLater();
        return false;
    }

private:
    QWidget& m_window;
    Placement m_placement;
};

void PlaceAndWatch(QWidget& window, Placement placement)
{
    const QMargins frame = FrameMargins(window);
    Place(window, placement, frame);
    if (frame.isNull())
        new FrameWatch(window, std::move(placement));
}

}  // namespace

void PlaceFirstWindow(QWidget& window, QSize wanted, std::optional<QPoint> topLeft)
{
    const auto available = [&window] { return window.screen()->availableGeometry(); };
    PlaceAndWatch(window, {wanted, available, topLeft});
}

void CentreOnParent(QWidget& dialog)
{
    if (dialog.layout())
        dialog.layout()->activate();
    const QSize wanted = dialog.sizeHint().expandedTo(dialog.minimumSize());
    const auto over = [&dialog] {
        const QWidget* parent = dialog.parentWidget();
        return parent ? CoveredArea(*parent->window()) : dialog.screen()->availableGeometry();
    };
    PlaceAndWatch(dialog, {wanted, over, {}});
}

QRect CoveredArea(const QWidget& window)
{
    if (window.isFullScreen())
        return window.screen()->geometry();
    if (window.isMaximized())
        return window.screen()->availableGeometry();
    return window.frameGeometry();
}

}  // namespace vexo
