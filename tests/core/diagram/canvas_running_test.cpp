#include "core/diagram/flowchart_entity.h"
#include "core/platform/clock.h"
#include "core/platform/painter.h"
#include "tests/core/diagram/canvas_fixture.h"

#include <QDialog>
#include <QScreen>

namespace vexo {
namespace {

/// Two buttons side by side, whose press and release actions are captioned "a down", "a up" and so on.
class CanvasRunning : public testing::Test, public ShownScreen
{
protected:
    CanvasRunning()
    {
        AddButton("a", {100, 100, 160, 140});
        AddButton("b", {160, 100, 220, 140});
        canvas.ShowGrid(false);
        QObject::connect(&canvas, &CFlowchartEditor::ActionsQueued, [this] {
            for (const auto& action : canvas.GetActions()) {
                if (action->GetCaption().endsWith("down"))
                    whilePressIsHandled();
                sent.append(action->GetCaption());
            }
        });
    }

    void AddButton(const QString& name, const Rect& rect)
    {
        CDiagramEntity& button = Put(screen, rect);
        button.GetAction_Real(ActionSlot::Press).SetCaption(name + " down");
        button.GetAction_Real(ActionSlot::Release).SetCaption(name + " up");
        button.SetActionEnable(ActionSlot::Press, true);
        button.SetActionEnable(ActionSlot::Release, true);
    }

    void Start()
    {
        for (const auto& element : screen.GetData())
            element->SetRuning(true);
        canvas.SetRuning(true);
    }

    QString TakeSent()
    {
        QApplication::processEvents();
        return std::exchange(sent, {}).join(", ");
    }

    /// What the window shows by now, without being asked to paint.
    Color ShownAt(QPoint point)
    {
        return Color::FromQColor(
            canvas.screen()->grabWindow(canvas.winId()).toImage().pixelColor(InWindow(point)));
    }

    QStringList sent;
    std::function<void()> whilePressIsHandled = [] {};
};

TEST_F(CanvasRunning, AClickSendsTheActionsOfTheElementUnderThePointerOnce)
{
    canvas.SelectAll();
    Click({120, 120});
    EXPECT_EQ(TakeSent(), "");

    Start();
    EXPECT_EQ(canvas.GetSelectCount(), 0);
    Key(Qt::Key_A, Qt::ControlModifier);
    Press({120, 120});
    EXPECT_EQ(TakeSent(), "a down");
    EXPECT_TRUE(screen.GetAt(0)->IsButtonDown());
    MoveTo({200, 120});
    Release({200, 120});
    EXPECT_EQ(TakeSent(), "a up");
    EXPECT_FALSE(screen.GetAt(0)->IsButtonDown());

    Click({158, 120});
    EXPECT_EQ(TakeSent(), "a down, a up") << "the handle of its neighbour lies here too";
    Click({221, 141}, Qt::ControlModifier);
    EXPECT_EQ(TakeSent(), "b down, b up");
    DoubleClick({200, 120});
    EXPECT_EQ(TakeSent(), "b down, b up");
    Click({300, 300});
    EXPECT_EQ(TakeSent(), "");
}

TEST_F(CanvasRunning, AReleaseFollowsItsPressWhateverThePressOpened)
{
    CFlowchartEntityContainer nextScreen;
    const std::function<void()> openers[] = {
        [&] {
            QDialog dialog(&canvas);
            QTimer::singleShot(0, &dialog, &QDialog::accept);
            dialog.exec();
        },
        [&] {
            canvas.Clear();
            canvas.SetDiagramEntityContainer(&nextScreen);
            canvas.SetRuning(true);
        },
        [&] { canvas.hide(); },
    };
    Start();
    for (const auto& opener : openers) {
        canvas.SetDiagramEntityContainer(&screen);
        whilePressIsHandled = opener;
        Press({120, 120});
        EXPECT_EQ(TakeSent(), "a down, a up");
        Release({120, 120});
        EXPECT_EQ(TakeSent(), "");
    }
}

/// Follows the mouse from the press on, as a slider does.
class Knob : public Element<Knob, CFlowchartEntity>
{
public:
    static constexpr KindInfo kInfo{9001, "Knob", "knob"};

    bool IsNeedUpdateSuspend() const override { return true; }
    void RestoreActionValue() override { ++restored; }
    std::unique_ptr<CAction> GetAction(ActionSlot slot, QPoint point) override
    {
        SetWaitForMouse(true);
        return CFlowchartEntity::GetAction(slot, point);
    }

    int restored = 0;
};

TEST_F(CanvasRunning, ADraggedElementTakesNoValuesUntilItIsLetGo)
{
    auto& knob = Put<Knob>(screen, {100, 200, 200, 240});
    knob.GetAction_Real(ActionSlot::Drag).SetCaption("drag");
    knob.SetActionEnable(ActionSlot::Drag, true);
    Start();

    Press({110, 220});
    MoveTo({130, 220});
    MoveTo({150, 220});
    MoveTo({300, 220});
    EXPECT_FALSE(knob.IsCanUpdate());
    Release({300, 220});
    EXPECT_EQ(TakeSent(), "drag, drag");
    EXPECT_TRUE(knob.IsCanUpdate());
    EXPECT_EQ(knob.restored, 1);
}

TEST_F(CanvasRunning, NothingEditsAScreenThatRunsOrIsLocked)
{
    canvas.SelectAll();
    canvas.Copy();
    canvas.Group();
    screen.SetModified(false);
    const QByteArray designed = Bytes();

    for (const bool running : {true, false}) {
        canvas.SetRuning(running);
        canvas.SetCanEdit(running);
        canvas.StartDrawingObject(CEntityControlFactory::CreateFromGraphID(300));
        Click({300, 300});
        Drag({120, 120}, {300, 300});
        Drag({100, 100}, {50, 50});
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_PageUp, Qt::Key_Insert, Qt::Key_Delete})
            Key(key);
        for (const Qt::Key key : {Qt::Key_A, Qt::Key_V, Qt::Key_Z, Qt::Key_X})
            Key(key, Qt::ControlModifier);
        canvas.LeftAlignSelected();
        canvas.Ungroup();
        canvas.DeleteAll();
        EXPECT_TRUE(Bytes() == designed) << running;
        EXPECT_FALSE(screen.IsModified());
    }
}

TEST_F(CanvasRunning, AWidthFormulaIsShownAndLeavesNoTrace)
{
    CDiagramEntity& bar = Put(screen, {100, 200, 120, 220});
    bar.SetDynamicSizePosition({.width = {true, "Level*2"}});
    Start();

    for (const auto& step : {std::pair(300, kWhite), std::pair(10, canvas.GetBackgroundColor())}) {
        ASSERT_TRUE(bar.RefreshDynamics(Reads(step.first)));
        bar.Invalidate();
        ASSERT_TRUE(WaitFor([&] { return ShownAt({690, 210}) == step.second; })) << step.first;
    }
}

TEST_F(CanvasRunning, TheAlarmIconBlinksByItselfUntilTheAlarmEnds)
{
    ManualClock clock;
    QImage icon(16, 16, QImage::Format_RGB32);
    icon.fill(Qt::red);
    CDiagramEntity& element = *screen.GetAt(0);
    element.SetAdditionalIcon(icon);
    element.SetAlarmEnable(true);
    Start();

    element.JudgeAlarm(2000);
    for (const Color expected : {kRed, kWhite, kRed, kWhite}) {
        ASSERT_TRUE(WaitFor([&] { return ShownAt({150, 110}) == expected; }));
        clock.Advance(300);
    }
    ASSERT_TRUE(WaitFor([&] { return ShownAt({150, 110}) == kRed; }));
    element.JudgeAlarm(500);
    ASSERT_TRUE(WaitFor([&] { return ShownAt({150, 110}) == kWhite; }));
}

class PaintCounter : public Element<PaintCounter, CDiagramEntity>
{
public:
    static constexpr KindInfo kInfo{9002, "PaintCounter", "counter"};

    void Draw(Painter&, const Rect&) override { ++paints; }

    int paints = 0;
};

TEST_F(CanvasRunning, OnlyWhatIsExposedIsPainted)
{
    auto& changed = Put<PaintCounter>(screen, {100, 300, 140, 320});
    auto& steady = Put<PaintCounter>(screen, {700, 500, 740, 520});
    Start();
    ASSERT_TRUE(WaitFor([&] { return steady.paints > 0; }));
    QApplication::processEvents();
    changed.paints = steady.paints = 0;

    changed.Invalidate();
    ASSERT_TRUE(WaitFor([&] { return changed.paints > 0; }));
    EXPECT_EQ(steady.paints, 0);
}

}  // namespace
}  // namespace vexo
