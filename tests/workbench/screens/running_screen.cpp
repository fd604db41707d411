#include "tests/workbench/screens/running_screen.h"

#include "core/diagram/canvas/flowchart_editor.h"

#include <QScreen>
#include <QWindow>
#include <QtTest/qtestmouse.h>

namespace vexo {

RunningScreen::RunningScreen()
{
    screen = project->AddViewer({700, 600});
    simulator.Observe([this](const modbus::Frame& request) { Record(request); });
}

RunningScreen::~RunningScreen()
{
    simulator.Observe({});
}

void RunningScreen::Start()
{
    view.GetDocument().SetProjectElement(screen);
    view.resize(760, 660);
    view.show();
    ASSERT_TRUE(StartLinked());
    ASSERT_TRUE(WaitFor([this] { return view.windowHandle()->isExposed(); }));
    view.repaint();
}

QWidget& RunningScreen::Surface() const
{
    return *view.GetCanvas().viewport();
}

QPoint RunningScreen::InWindow(QPoint point) const
{
    return Surface().mapTo(&view, point);
}

QImage RunningScreen::Shown() const
{
    const QImage window = view.screen()->grabWindow(view.winId()).toImage();
    return window.copy({InWindow({}), Surface().size()}).convertToFormat(QImage::Format_RGB32);
}

bool RunningScreen::IsUpToDate(const Rect& rect) const
{
    return WaitFor([&] {
        const QImage shown = Shown(rect);
        return shown == Surface().grab(rect.ToQRect()).toImage().convertToFormat(shown.format());
    });
}

void RunningScreen::Press(QPoint point)
{
    QTest::mousePress(view.windowHandle(), Qt::LeftButton, {}, InWindow(point));
}

void RunningScreen::MoveTo(QPoint point)
{
    QTest::mouseMove(view.windowHandle(), InWindow(point));
}

void RunningScreen::Release(QPoint point)
{
    QTest::mouseRelease(view.windowHandle(), Qt::LeftButton, {}, InWindow(point));
}

void RunningScreen::Click(QPoint point)
{
    Press(point);
    Release(point);
}

void RunningScreen::SetPump(int value)
{
    simulator.Controller().Set(modbus::Table::Coils, 0, value);
}

void RunningScreen::Record(const modbus::Frame& request)
{
    const std::scoped_lock lock(m_mutex);
    if (request.function == modbus::Function::WriteCoil)
        m_writes.push_back(modbus::WordAt(request.data, 2) != 0);
    else if (request.function == modbus::Function::WriteRegister ||
             request.function == modbus::Function::WriteRegisters)
        m_writes.push_back(modbus::WordAt(request.data, request.data.size() - 2));
}

std::vector<int> RunningScreen::Writes() const
{
    const std::scoped_lock lock(m_mutex);
    return m_writes;
}

bool RunningScreen::WaitForWrites(size_t count) const
{
    return WaitFor([&] { return Writes().size() >= count; });
}

}  // namespace vexo
