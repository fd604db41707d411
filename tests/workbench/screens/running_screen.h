#pragma once

#include "core/platform/color.h"
#include "tests/core/engine/plant_fixture.h"
#include "workbench/shell/screen_view.h"

#include <QImage>

#include <mutex>

namespace vexo {

/// The plant with its screen in a window, as the operator has it.
class RunningScreen : public Plant
{
protected:
    RunningScreen();
    ~RunningScreen() override;

    /// Shows the window and starts the run.
    void Start();
    QWidget& Surface() const;

    /// What is in the window. Nothing is painted for it, so an element that asked for no repaint looks stale.
    QImage Shown() const;
    QImage Shown(const Rect& rect) const { return Shown().copy(rect.ToQRect()); }
    Color ShownAt(QPoint point) const { return Color::FromQColor(Shown().pixelColor(point)); }
    /// Waits until the window holds what a fresh painting of `rect` gives.
    [[nodiscard]] bool IsUpToDate(const Rect& rect) const;

    /// The left button, at points of the surface. The events take their way through the window.
    void Press(QPoint point);
    void MoveTo(QPoint point);
    void Release(QPoint point);
    void Click(QPoint point);

    void SetPump(int value);
    /// The values that the controller was told to write, oldest first. A coil's are 0 and 1.
    std::vector<int> Writes() const;
    [[nodiscard]] bool WaitForWrites(size_t count) const;

    ScreenView view{engine};

private:
    QPoint InWindow(QPoint point) const;
    void Record(const modbus::Frame& request);

    mutable std::mutex m_mutex;
    std::vector<int> m_writes;
};

}  // namespace vexo
