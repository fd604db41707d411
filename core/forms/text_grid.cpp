#include "core/forms/text_grid.h"

#include "core/widgets/scroll_bars.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>

namespace vexo {
namespace {

/// The text as a tip whose lines wrap at no more than half the screen's width. It is marked up, for the lines
/// to wrap at all, and escaped, so that the text shows as it is.
QString WrappedTip(const QString& text, const QWidget& view)
{
    const int width = std::min(QFontMetrics(QToolTip::font()).horizontalAdvance(text),
                               view.screen()->availableGeometry().width() / 2);
    return QString("<table width=%1><tr><td>%2</td></tr></table>")
        .arg(width)
        .arg(Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal));
}

/// Marks no cell outside the selection: the tinted focus frame would pass for a choice that was not made. A
/// text that its cell cuts shows whole, wrapped, as the cell's tool tip, since no other window may show it.
class CellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        if (event->type() != QEvent::ToolTip || !index.isValid())
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        if (sizeHint(option, index).width() <= option.rect.width()) {
            QToolTip::hideText();
            event->ignore();
            return false;
        }
        QToolTip::showText(event->globalPos(), WrappedTip(index.data().toString(), *view), view->viewport(),
                           option.rect);
        return true;
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!option->state.testFlag(QStyle::State_Selected))
            option->state.setFlag(QStyle::State_HasFocus, false);
    }
};

}  // namespace

void SetUpLongTable(QTableView& table)
{
    table.setTabKeyNavigation(false);
    table.setWordWrap(false);
    table.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    table.verticalHeader()->hide();
    table.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table.verticalHeader()->setDefaultSectionSize(table.fontMetrics().height() + 8);

    // A header that knows the selection examines every selected row each time that it is painted.
    table.horizontalHeader()->setSelectionModel(new QItemSelectionModel(table.model(), &table));
    table.horizontalHeader()->setSectionsClickable(false);
    table.horizontalHeader()->setStretchLastSection(true);
    ShowWhereTheViewIs(table);
}

std::vector<int> SelectedRowsOf(const QTableView& table)
{
    std::vector<int> rows;
    const QItemSelection selection = table.selectionModel()->selection();
    for (const QItemSelectionRange& range : selection) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.push_back(row);
    }
    std::ranges::sort(rows);
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

class TextGrid::Model : public QAbstractTableModel
{
public:
    Model(std::vector<Column> columns, CellText cellText, QObject* parent)
        : QAbstractTableModel(parent)
        , m_columns(std::move(columns))
        , m_cellText(std::move(cellText))
    {}

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_rows; }

    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        const Column& column = m_columns[index.column()];
        if (role == Qt::DisplayRole)
            return m_cellText(index.row(), index.column());
        if (role == Qt::TextAlignmentRole)
            return AlignmentOf(column);
        if (role == Qt::BackgroundRole && column.look == Column::Look::Index)
            return QApplication::palette().button();
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
            return {};
        if (role == Qt::TextAlignmentRole)
            return AlignmentOf(m_columns[section]);
        return role == Qt::DisplayRole ? m_columns[section].caption : QVariant();
    }

    void Reset(int rows)
    {
        beginResetModel();
        m_rows = rows;
        endResetModel();
    }

    void GrowTo(int rows)
    {
        if (rows <= m_rows)
            return;
        beginInsertRows({}, m_rows, rows - 1);
        m_rows = rows;
        endInsertRows();
    }

private:
    static QVariant AlignmentOf(const Column& column)
    {
        return (Qt::AlignVCenter | (column.look == Column::Look::Text ? Qt::AlignLeft : Qt::AlignHCenter))
            .toInt();
    }

    std::vector<Column> m_columns;
    CellText m_cellText;
    int m_rows = 0;
};

TextGrid::TextGrid(const QString& name, const std::vector<Column>& columns, CellText cellText,
                   QWidget* parent)
    : QTableView(parent)
    , m_model(new Model(columns, std::move(cellText), this))
{
    setObjectName(name);
    setModel(m_model);
    setItemDelegate(new CellDelegate(this));
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    SetUpLongTable(*this);
    for (int index = 0; const Column& column : columns) {
        setColumnWidth(index++, column.width);
        m_columnsWidth += column.width;
    }

    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &TextGrid::SelectionChanged);
}

int TextGrid::GetRowCount() const
{
    return m_model->rowCount();
}

void TextGrid::ResetRows(int count)
{
    m_rowToShow = -1;
    m_model->Reset(count);
}

void TextGrid::GrowTo(int count)
{
    m_model->GrowTo(count);
}

void TextGrid::RowChanged(int row)
{
    emit m_model->dataChanged(m_model->index(row, 0), m_model->index(row, m_model->columnCount() - 1));
}

int TextGrid::GetChosenRow() const
{
    const QItemSelection selection = selectionModel()->selection();
    if (selection.isEmpty())
        return -1;
    return selection.contains(currentIndex()) ? currentIndex().row() : selection.first().top();
}

std::vector<int> TextGrid::GetSelectedRows() const
{
    return SelectedRowsOf(*this);
}

void TextGrid::ChooseRow(int row)
{
    const QModelIndex index = m_model->index(row, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ScrollToRow(row);
}

void TextGrid::ScrollToRow(int row)
{
    if (!isVisible()) {
        m_rowToShow = row;
        return;
    }
    // The scroll range would follow new rows, or a new size, only with the next layout.
    updateGeometries();
    scrollTo(m_model->index(row, 0));
}

QSize TextGrid::sizeHint() const
{
    constexpr int kRowsInView = 12;
    return {m_columnsWidth + verticalScrollBar()->sizeHint().width() + 2 * frameWidth(),
            (kRowsInView + 1) * verticalHeader()->defaultSectionSize()};
}

QSize TextGrid::minimumSizeHint() const
{
    return {sizeHint().width(), QTableView::minimumSizeHint().height()};
}

void TextGrid::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    ScrollToRow(std::exchange(m_rowToShow, -1));
}

}  // namespace vexo
