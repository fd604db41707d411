#pragma once

#include "package/unpack/listing.h"
#include "package/unpack/string_table.h"

#include <QTreeWidget>

#include <array>

namespace vexo {

/// The files of a package in five columns. A click on a title sorts by it, up and down in turn.
class FileList : public QTreeWidget
{
public:
    enum Column { Name, Size, Type, Time, Path, ColumnCount };

    explicit FileList(const StringTable& texts);

    void SetFiles(const QList<ListedFile>& files);
    /// Narrows the path column, and then the name and type columns in proportion, so that all five fit beside
    /// a vertical scroll bar and no row needs to be scrolled sideways.
    void FitColumns();
    void InvertSelection();
    int SelectedCount() const;
    /// The full paths of the selected files, from top to bottom.
    QStringList SelectedPaths() const;

private:
    void SortBy(int column);
    void ResetTitles();

    StringTable m_texts;
    std::array<bool, ColumnCount> m_descendsNext{};
};

/// As "1023 Byte(s)" or "1.00 MB".
QString FormatSize(qint64 bytes);

}  // namespace vexo
