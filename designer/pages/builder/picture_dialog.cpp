#include "designer/pages/builder/picture_dialog.h"

#include "core/platform/picture.h"

#include <QBoxLayout>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QRegularExpression>

namespace vexo {
namespace {

constexpr QSize kThumbnailSize{100, 90};
constexpr QSize kCellSize{124, 126};

QStringList ListPictures(const QDir& folder, const QString& extensions)
{
    QStringList patterns;
    for (const QString& extension : extensions.split(QRegularExpression("\\W+"), Qt::SkipEmptyParts))
        patterns.append("*." + extension);
    return folder.entryList(patterns, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

}  // namespace

CFileSelectDialog::CFileSelectDialog(const QString& folder, const QString& extensions, QWidget* parent)
    : FormDialog("picture files", tr("Image select"), parent)
    , m_list(MakeWidget<QListWidget>("pictures", {}))
    , m_name(MakeWidget<QLineEdit>("file name", tr("The chosen picture")))
{
    m_list->setViewMode(QListView::IconMode);
    m_list->setMovement(QListView::Static);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setIconSize(kThumbnailSize);
    m_list->setGridSize(kCellSize);
    m_name->setReadOnly(true);
    Body().addWidget(m_list, 1);
    Rows().AddRow(tr("File:"), m_name);
    resize(680, 520);

    const QDir pictures(folder);
    const QIcon blank(QPixmap::fromImage(MakeThumbnail({})));
    QStringList paths;
    for (const QString& name : ListPictures(pictures, extensions)) {
        (new QListWidgetItem(blank, name, m_list))->setToolTip(name.toHtmlEscaped());
        paths.append(pictures.filePath(name));
    }
    // The selection, not the current item, which the list picks by itself when it gets the focus.
    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] {
        if (const QListWidgetItem* item = m_list->selectedItems().value(0))
            m_name->setText(item->text());
    });
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    m_loader = std::jthread([this, paths](const std::stop_token& stop) { LoadThumbnails(stop, paths); });
}

void CFileSelectDialog::SetFileName(const QString& name)
{
    m_list->setCurrentItem(m_list->findItems(name, Qt::MatchFixedString).value(0));
    m_name->setText(name);
}

QString CFileSelectDialog::GetFileName() const
{
    return m_name->text();
}

void CFileSelectDialog::done(int result)
{
    m_loader = {};  // stops it, and waits for the one file that it is reading
    FormDialog::done(result);
}

QImage CFileSelectDialog::MakeThumbnail(const QImage& picture)
{
    QImage cell(kThumbnailSize, QImage::Format_RGB32);
    cell.fill(Qt::white);
    QPainter painter(&cell);
    if (!picture.isNull()) {
        const QSize size = picture.size().scaled(kThumbnailSize, Qt::KeepAspectRatio).expandedTo({1, 1});
        painter.drawImage((cell.width() - size.width()) / 2, (cell.height() - size.height()) / 2,
                          picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    painter.setPen(QColor(192, 192, 192));
    painter.drawRect(cell.rect().adjusted(0, 0, -1, -1));
    return cell;
}

void CFileSelectDialog::LoadThumbnails(const std::stop_token& stop, const QStringList& paths)
{
    for (int row = 0; row < paths.size() && !stop.stop_requested(); ++row) {
        const PicturePtr picture = LoadPicture(paths[row]);
        if (!picture)
            continue;
        const auto show = [this, row, thumbnail = MakeThumbnail(picture->Image())] {
            m_list->item(row)->setIcon(QPixmap::fromImage(thumbnail));
        };
        QMetaObject::invokeMethod(this, show, Qt::QueuedConnection);
    }
}

}  // namespace vexo
