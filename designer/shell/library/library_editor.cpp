#include "designer/shell/library/library_editor.h"

#include "core/diagram/container.h"
#include "core/platform/painter.h"

namespace vexo::designer {
namespace {

constexpr QSize kPictureSize(72, 72);
constexpr QSize kCellSize(82, 82);
/// An element is drawn no larger than this before it is reduced, which keeps its thin lines.
constexpr int kLargestSketch = 512;

QPixmap MakePicture(CDiagramEntity& element)
{
    const Rect rect = element.GetRect().Normalized().Inflated(2, 2);
    const double scale = std::min(1.0, double(kLargestSketch) / std::max(rect.Width(), rect.Height()));
    const int side = std::max(kPictureSize.width(), Zoomed(std::max(rect.Width(), rect.Height()), scale));
    QImage sketch(side, side, QImage::Format_ARGB32_Premultiplied);
    sketch.fill(Qt::transparent);
    {
        Painter painter(&sketch);
        painter.Native().translate(sketch.rect().center());
        painter.Native().scale(scale, scale);
        painter.Native().translate(-rect.Center());
        element.DrawObject(painter, 1);
    }
    return QPixmap::fromImage(sketch.scaled(kPictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

}  // namespace

CLibraryEditor::CLibraryEditor(QWidget* parent)
    : QListWidget(parent)
{
    setObjectName("library elements");
    setViewMode(IconMode);
    setMovement(Static);
    setResizeMode(Adjust);
    setIconSize(kPictureSize);
    setGridSize(kCellSize);
}

void CLibraryEditor::ShowElements(const CDiagramEntityContainer& library)
{
    clear();
    for (const auto& element : library.GetData()) {
        auto* item = new QListWidgetItem(this);
        item->setIcon(MakePicture(*element));
        item->setSizeHint(kCellSize - QSize(2, 2));
        item->setToolTip(tr("Double-click, then click or drag on the screen"));
    }
}

int CLibraryEditor::GetSelectedIndex() const
{
    const QModelIndexList selection = selectedIndexes();
    return selection.isEmpty() ? -1 : selection.front().row();
}

QSize CLibraryEditor::sizeHint() const
{
    constexpr int kScrollBarRoom = 24;
    return {2 * kCellSize.width() + kScrollBarRoom, 3 * kCellSize.height()};
}

}  // namespace vexo::designer
