#include "core/widgets/window_placement.h"
#include "tests/support/test_support.h"

#include <QDialog>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace vexo {
namespace {

QRect Available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

/// Shows it, and waits until a window manager that draws frames has drawn this one's.
void ShowAndSettle(QWidget& window)
{
    window.show();
    constexpr int kFrameTimeoutMs = 2'000;
    const bool isFramed =
        WaitFor([&] { return window.frameGeometry() != window.geometry(); }, kFrameTimeoutMs);
    // The window is placed again in the same turn of the event loop as the frame became known.
    QCoreApplication::processEvents();
    if (!isFramed)
        GTEST_LOG_(INFO) << "no frame";
}

void ExpectCentredWithin(const QRect& frame, const QRect& over, const QRect& bounds, const char* what)
{
    EXPECT_TRUE(bounds.contains(frame))
        << what << ": " << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    EXPECT_LE((frame.center() - over.center()).manhattanLength(), 2)
        << what << " " << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height()
        << " over " << over.x() << "," << over.y() << " " << over.width() << "x" << over.height();
}

TEST(WindowPlacement, AFirstWindowFitsTheAvailableAreaAndIsCentredThere)
{
    const QRect available = Available();
    const struct {
        const char* what;
        QSize wanted;
        bool isCut;
    } cases[] = {
        {"larger than the screen both ways", available.size() + QSize(300, 200), true},
        {"taller than the screen", QSize(available.width() / 2, available.height() + 20), true},
        {"a little smaller than the screen, without its frame", available.size() - QSize(2, 2), true},
        {"half the screen", available.size() / 2, false},
    };
    for (const auto& c : cases) {
        QWidget window;
        PlaceFirstWindow(window, c.wanted);
        ShowAndSettle(window);
        ExpectCentredWithin(window.frameGeometry(), available, available, c.what);
        if (!c.isCut) {
            EXPECT_EQ(window.size(), c.wanted) << c.what;
        }
    }
}

TEST(WindowPlacement, AFirstWindowKeepsAPlaceGivenAsFarAsItFits)
{
    const QRect available = Available();
    const auto placedAt = [&](QPoint topLeft) {
        QWidget window;
        PlaceFirstWindow(window, available.size() / 2, topLeft);
        ShowAndSettle(window);
        EXPECT_TRUE(available.contains(window.frameGeometry()));
        return window.frameGeometry();
    };

    EXPECT_EQ(placedAt(available.topLeft() + QPoint(10, 20)).topLeft(), available.topLeft() + QPoint(10, 20));
    EXPECT_EQ(placedAt(available.bottomRight()).bottomRight(), available.bottomRight())
        << "as on a larger screen";
    EXPECT_EQ(placedAt(available.topLeft() - QPoint(500, 500)).topLeft(), available.topLeft());
}

TEST(WindowPlacement, ADialogCentresOnItsParentAlsoBeforeThatIsMaximized)
{
    const QRect available = Available();
    QWidget parent;
    parent.setGeometry(QRect(available.topLeft() + QPoint(40, 30), available.size() / 3));
    ShowAndSettle(parent);
    const auto centred = [&parent](const char* what) {
        QDialog dialog(&parent);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(new QLabel("User login"));
        layout->setSizeConstraint(QLayout::SetFixedSize);
        CentreOnParent(dialog);
        ShowAndSettle(dialog);
        ExpectCentredWithin(dialog.frameGeometry(), CoveredArea(parent), Available(), what);
    };

    centred("a parent in its normal state");
    // As a program's first window is just after it asked to be maximized.
    parent.setWindowState(Qt::WindowMaximized);
    EXPECT_EQ(CoveredArea(parent), available);
    centred("a parent about to be maximized");
}

}  // namespace
}  // namespace vexo
