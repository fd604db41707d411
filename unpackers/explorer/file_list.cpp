#include "unpackers/explorer/file_list.h"

#include "core/platform/application.h"
#include "core/platform/numbers.h"

#include <QHeaderView>
#include <QMimeDatabase>
#include <QScopeGuard>
#include <QStyle>

namespace vexo {

namespace {

/// One row, which keeps the exact size and the full path behind its texts.
class FileItem : public QTreeWidgetItem
{
public:
    FileItem(const ListedFile& file, const QString& unknownType, const QIcon& plainIcon)
        : m_size(file.size.value_or(0))
        , m_path(file.path)
    {
        const QString name = file.path.section('/', -1);
        const QMimeType type = QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension);
        setIcon(FileList::Name, QIcon::fromTheme(type.iconName(), plainIcon));
        setText(FileList::Name, name);
        setText(FileList::Size, file.size ? FormatSize(*file.size) : file.sizeText);
        setTextAlignment(FileList::Size, Qt::AlignRight | Qt::AlignVCenter);
        setText(FileList::Type, type.isDefault() ? unknownType : type.comment());
        setText(FileList::Time, file.time);
        setText(FileList::Path, file.path.chopped(name.size()));
    }

    const QString& FullPath() const { return m_path; }

    bool operator<(const QTreeWidgetItem& other) const override
    {
        const int column = treeWidget()->sortColumn();
        if (column == FileList::Size)
            return m_size < static_cast<const FileItem&>(other).m_size;
        // Times are listed year first and with leading zeros, so their order is that of their texts.
        return QString::localeAwareCompare(text(column), other.text(column)) < 0;
    }

private:
    qint64 m_size;
    QString m_path;
};

}  // namespace

FileList::FileList(const StringTable& texts)
    : m_texts(texts)
{
    setObjectName("fileList");
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAlternatingRowColors(true);
    setSelectionMode(ExtendedSelection);
    ResetTitles();
    headerItem()->setTextAlignment(Size, Qt::AlignRight | Qt::AlignVCenter);
    header()->setSectionsClickable(true);
    header()->setSectionsMovable(false);
    connect(header(), &QHeaderView::sectionClicked, this, &FileList::SortBy);
}

void FileList::SetFiles(const QList<ListedFile>& files)
{
    clear();
    ResetTitles();
    const QIcon plainIcon = Icon("file");
    QList<QTreeWidgetItem*> items;
    for (const ListedFile& file : files)
        items << new FileItem(file, m_texts[TextId::UnknownType], plainIcon);
    addTopLevelItems(items);

    // A shortened name still says something; a shortened number does not.
    for (const int column : {Size, Time})
        setColumnWidth(column, std::max(columnWidth(column), sizeHintForColumn(column)));
}

void FileList::FitColumns()
{
    constexpr int kNarrowest = 40;
    // The path column is counted with its own width, not with what it stretches to.
    header()->setStretchLastSection(false);
    const auto stretchAgain = qScopeGuard([this] { header()->setStretchLastSection(true); });
    // The scroll bar is counted whether it shows or not, as a list of a few rows leaves the room to the path.
    const int room =
        maximumViewportSize().width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    int total = 0;
    for (int column = 0; column < ColumnCount; ++column)
        total += columnWidth(column);
    // The path column stretches to the edge of the list, and its width is stored so, so it gives back first.
    const int pathCut = std::clamp(total - room, 0, std::max(columnWidth(Path) - kNarrowest, 0));
    setColumnWidth(Path, columnWidth(Path) - pathCut);
    int flexible = 0;
    for (const int column : {Name, Type})
        flexible += std::max(columnWidth(column) - kNarrowest, 0);
    const int excess = std::min(total - pathCut - room, flexible);
    if (excess <= 0)
        return;
    int taken = 0;
    for (const int column : {Name, Type}) {
        const int share = std::max(columnWidth(column) - kNarrowest, 0) * excess;
        const int cut = column == Type ? excess - taken : (share + flexible - 1) / flexible;
        setColumnWidth(column, columnWidth(column) - cut);
        taken += cut;
    }
}

void FileList::InvertSelection()
{
    const QItemSelection all(model()->index(0, 0), model()->index(topLevelItemCount() - 1, ColumnCount - 1));
    selectionModel()->select(all, QItemSelectionModel::Toggle);
}

int FileList::SelectedCount() const
{
    return static_cast<int>(selectedItems().size());
}

QStringList FileList::SelectedPaths() const
{
    QStringList paths;
    for (int row = 0; row < topLevelItemCount(); ++row) {
        if (const auto* item = static_cast<const FileItem*>(topLevelItem(row)); item->isSelected())
            paths << item->FullPath();
    }
    return paths;
}

void FileList::SortBy(int column)
{
    if (topLevelItemCount() == 0)
        return;
    const bool descends = m_descendsNext.at(column);
    m_descendsNext.at(column) = !descends;
    sortItems(column, descends ? Qt::DescendingOrder : Qt::AscendingOrder);
    ResetTitles();
    headerItem()->setText(column, headerItem()->text(column) + (descends ? " ▽" : " △"));
}

void FileList::ResetTitles()
{
    setHeaderLabels({m_texts[TextId::NameColumn], m_texts[TextId::SizeColumn], m_texts[TextId::TypeColumn],
                     m_texts[TextId::TimeColumn], m_texts[TextId::PathColumn]});
}

QString FormatSize(qint64 bytes)
{
    constexpr std::pair<qint64, const char*> kUnits[] = {
        {1 << 30, " GB"}, {1 << 20, " MB"}, {1 << 10, " KB"}};
    for (const auto& [size, unit] : kUnits) {
        if (bytes >= size)
            return FormatFixed(static_cast<double>(bytes) / static_cast<double>(size), 2) + unit;
    }
    return QString::number(bytes) + " Byte(s)";
}

}  // namespace vexo
