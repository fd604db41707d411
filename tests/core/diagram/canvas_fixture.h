#pragma once

#include "core/diagram/canvas/flowchart_editor.h"
#include "core/diagram/flowchart_container.h"
#include "tests/core/diagram/diagram_fixtures.h"

#include <QApplication>
#include <QWindow>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

namespace vexo {

/// A screen on a shown canvas, worked through its window as a user would. Points are those of the paper.
class ShownScreen
{
public:
    ShownScreen()
    {
        screen.SetVirtualSize({1000, 800});
        canvas.SetDiagramEntityContainer(&screen);
        canvas.SetSnapToGrid(false);
        canvas.resize(900, 700);
        canvas.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&canvas));
    }

    QPoint InWindow(QPoint point) const { return point * canvas.GetZoom() - canvas.GetScrollPosition(); }

    void Press(QPoint point, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mousePress(canvas.windowHandle(), Qt::LeftButton, modifiers, InWindow(point));
    }
    void MoveTo(QPoint point) { QTest::mouseMove(canvas.windowHandle(), InWindow(point)); }
    void Release(QPoint point)
    {
        QTest::mouseRelease(canvas.windowHandle(), Qt::LeftButton, {}, InWindow(point));
    }
    void DoubleClick(QPoint point)
    {
        QTest::mouseDClick(canvas.windowHandle(), Qt::LeftButton, {}, InWindow(point));
    }
    void RightClick(QPoint point)
    {
        QTest::mouseClick(canvas.windowHandle(), Qt::RightButton, {}, InWindow(point));
    }
    void Click(QPoint point, Qt::KeyboardModifiers modifiers = {})
    {
        Press(point, modifiers);
        Release(point);
    }
    void Drag(QPoint from, QPoint to)
    {
        Press(from);
        MoveTo((from + to) / 2);
        MoveTo(to);
        Release(to);
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(&canvas, key, modifiers); }

    /// The stored form, without what a mere click or repaint changes.
    QByteArray Bytes()
    {
        CUndoItem state = screen.Capture();
        for (const auto& element : state.elements) {
            element->Select(false);
            element->SetZoom(1);
        }
        Archive archive;
        archive.TransferObjects(state.elements);
        return archive.Bytes();
    }

    Color PixelAt(QPoint point)
    {
        return Color::FromQColor(canvas.grab().toImage().pixelColor(InWindow(point)));
    }

    CFlowchartEntityContainer screen;
    CFlowchartEditor canvas;
};

}  // namespace vexo
