/*
 * Keeps a ListBox's cells, headings and column settings itself, and shows them through a
 * ListBoxModel that reads them back on demand and a ListBoxView that owns that model. Each change
 * to a cell or heading goes out through the model's change signals so the view repaints, and a
 * change of column count resets the model. A row may hold more cells than there are columns, and
 * its storage grows when a cell past its end is set. Column widths are worked out again whenever
 * the width string, the column count or the view's size changes.
 */
#include "framework/ListBox.h"

#include "framework/ListBoxView.h"

#include <QHeaderView>
#include <QItemSelectionModel>

#include <algorithm>

namespace fw {

ListBox::ListBox(Window* owner, const QString& name, int index)
    : ControlWithOpen(owner, name, index, nullptr)
{
    model_ = new ListBoxModel(*this);
    view_ = new ListBoxView(*this);
    // Parented to the view, the model is destroyed together with it.
    model_->setParent(view_);
    view_->setModel(model_);
    AttachWidget(view_);
}

ListBox::~ListBox() = default;

void ListBox::SetColumnCount(int count)
{
    // At least one column is kept, so a count of 0 or below gives 1.
    columnCount_ = std::max(1, count);
    columnsChanged();
}

void ListBox::SetColumnWidths(const QString& widths)
{
    columnWidths_ = widths;
    ApplyColumnWidths();
}

// Widths are shared out of the viewport's width. Fixed pixel widths are taken as given, star
// shares split what is left after them in proportion, and each column with no listed width gets an
// even part of that same remainder. For "100,2*,1*" in 400 pixels the columns get 100, 200 and
// 100; for "100" with three columns they get 100, 150 and 150.
void ListBox::ApplyColumnWidths()
{
    // Without any widths every column gets an even share (splitting "" would give one 0 width).
    const QStringList parts = columnWidths_.trimmed().isEmpty() ? QStringList()
                                                                : columnWidths_.split(QLatin1Char(','));
    const int available = view_->viewport()->width();
    double shares = 0;
    int fixed = 0;
    for (const QString& part : parts) {
        const QString p = part.trimmed();
        // A trailing * marks a share; anything else counts as pixels, with negative or unreadable
        // values taken as 0.
        if (p.endsWith(QLatin1Char('*')))
            shares += std::max(0.0, p.chopped(1).toDouble());
        else
            fixed += std::max(0, p.toInt());
    }
    for (int column = 0; column < columnCount_; ++column) {
        int width = 0;
        if (column < parts.size()) {
            const QString p = parts[column].trimmed();
            // With no positive share at all, a star column gets 0 rather than a division by zero.
            if (p.endsWith(QLatin1Char('*')))
                width = shares > 0 ? int(std::max(0, available - fixed) * p.chopped(1).toDouble() / shares) : 0;
            else
                width = std::max(0, p.toInt());
        } else {
            width = std::max(0, available - fixed) / std::max<qsizetype>(1, columnCount_ - parts.size());
        }
        view_->horizontalHeader()->resizeSection(column, width);
    }
}

int ListBox::ColumnWidth(int column) const
{
    if (column < 0 || column >= columnCount_)
        return 0;
    // This is the header's current section size, which can differ from the width string after the
    // user drags an interactive column.
    return view_->horizontalHeader()->sectionSize(column);
}

void ListBox::AddRow(const QStringList& cells)
{
    const int row = RowCount();
    // The model is told before and after the row is stored, so the view sees an insertion at the
    // old row count.
    model_->BeginAppend(row);
    // Each row gets at least one cell per column, and more when more texts are given, so the extra
    // texts are kept.
    std::vector<CellData> data(std::max<qsizetype>(cells.size(), columnCount_));
    for (qsizetype c = 0; c < cells.size(); ++c)
        data[c].text = cells[c];
    rows_.push_back(std::move(data));
    model_->EndAppend();
    lastAdded_ = row;
}

const ListBox::CellData* ListBox::CellAt(int row, int column) const
{
    if (row < 0 || row >= RowCount() || column < 0)
        return nullptr;
    const auto& cells = rows_[row];
    // A column past this row's stored cells reads as no cell, which the getters turn into empty
    // text, not bold and no border.
    return column < static_cast<int>(cells.size()) ? &cells[column] : nullptr;
}

ListBox::CellData& ListBox::cellRef(int row, int column)
{
    // Grows the row up to the column so that a cell beyond the stored ones can be set. Callers
    // check the row range first, since at throws on a bad row.
    auto& cells = rows_.at(row);
    if (column >= static_cast<int>(cells.size()))
        cells.resize(column + 1);
    return cells[column];
}

QString ListBox::Cell(int row, int column) const
{
    const CellData* cell = CellAt(row, column);
    return cell ? cell->text : QString();
}

void ListBox::SetCell(int row, int column, const QString& text)
{
    if (row < 0 || row >= RowCount() || column < 0)
        return;
    cellRef(row, column).text = text;
    // CellChanged signals only columns within the count, so a cell beyond it is stored without a
    // repaint.
    model_->CellChanged(row, column);
}

bool ListBox::CellBold(int row, int column) const
{
    const CellData* cell = CellAt(row, column);
    return cell && cell->bold;
}

void ListBox::SetCellBold(int row, int column, bool bold)
{
    if (row < 0 || row >= RowCount() || column < 0)
        return;
    cellRef(row, column).bold = bold;
    model_->CellChanged(row, column);
}

ListBox::Line ListBox::CellBorderBottom(int row, int column) const
{
    const CellData* cell = CellAt(row, column);
    return cell ? cell->borderBottom : Line::None;
}

void ListBox::SetCellBorderBottom(int row, int column, Line line)
{
    if (row < 0 || row >= RowCount() || column < 0)
        return;
    cellRef(row, column).borderBottom = line;
    model_->CellChanged(row, column);
}

ListBox::Align ListBox::ColumnAlignment(int column) const
{
    return column >= 0 && column < static_cast<int>(alignments_.size()) ? alignments_[column]
                                                                        : Align::Default;
}

void ListBox::SetColumnAlignment(int column, Align align)
{
    if (column < 0)
        return;
    if (column >= static_cast<int>(alignments_.size()))
        alignments_.resize(column + 1, Align::Default);
    alignments_[column] = align;
    // Column alignment also sets the heading's alignment, so the headings are announced as
    // changed.
    model_->HeadingsChanged();
}

void ListBox::SetColumnAlignmentOffset(int column, int offset)
{
    if (column < 0)
        return;
    if (column >= static_cast<int>(alignmentOffsets_.size()))
        alignmentOffsets_.resize(column + 1, 0);
    // The offset is only read while painting and no repaint is asked for here, so it shows at the
    // next paint.
    alignmentOffsets_[column] = offset;
}

int ListBox::AlignmentOffset(int column) const
{
    return column >= 0 && column < static_cast<int>(alignmentOffsets_.size()) ? alignmentOffsets_[column] : 0;
}

void ListBox::SetHasHeading(bool hasHeading)
{
    view_->horizontalHeader()->setVisible(hasHeading);
}

void ListBox::SetHeading(int column, const QString& heading)
{
    if (column < 0)
        return;
    if (column >= static_cast<int>(headings_.size()))
        headings_.resize(column + 1);
    headings_[column] = heading;
    model_->HeadingsChanged();
}

QString ListBox::Heading(int column) const
{
    return column >= 0 && column < static_cast<int>(headings_.size()) ? headings_[column] : QString();
}

void ListBox::SetDefaultRowHeight(int pixels)
{
    QHeaderView* rows = view_->verticalHeader();
    // The minimum is lowered to 1 so that small heights are not raised to the style's minimum, and
    // fixed mode keeps the user from resizing rows.
    rows->setMinimumSectionSize(1);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(pixels);
}

void ListBox::SetScrollBars(bool vertical, bool horizontal)
{
    view_->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    view_->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void ListBox::SetAllowResizableColumns(bool allow)
{
    view_->horizontalHeader()->setSectionResizeMode(allow ? QHeaderView::Interactive : QHeaderView::Fixed);
}

void ListBox::SetColors(const QColor& base, const QColor& text)
{
    QPalette palette = view_->palette();
    // Set in every colour group, so the list keeps these colours when its window is inactive or
    // the list is disabled.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::Text, text);
    }
    view_->setPalette(palette);
}

int ListBox::ListIndex() const
{
    const QModelIndexList selected = view_->selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void ListBox::SetListIndex(int row)
{
    // An out-of-range row, such as -1, clears the selection instead.
    if (row < 0 || row >= RowCount()) {
        view_->clearSelection();
        return;
    }
    view_->selectRow(row);
}

void ListBox::columnsChanged()
{
    // Rows shorter than the new count are padded, while longer rows keep their extra cells.
    for (auto& cells : rows_)
        if (static_cast<int>(cells.size()) < columnCount_)
            cells.resize(columnCount_);
    // The reset makes the view read the new column count before widths are applied to those
    // columns.
    model_->Reset();
    ApplyColumnWidths();
}

void ListBox::Refresh()
{
    view_->viewport()->update();
}

void ListBox::Invalidate()
{
    view_->viewport()->update();
}

void ListBox::InvalidateCell(int row, int column)
{
    // Out-of-range cells are ignored; only the cell's rectangle as it is shown now is redrawn.
    if (row >= 0 && row < RowCount() && column >= 0 && column < columnCount_)
        view_->viewport()->update(view_->visualRect(model_->index(row, column)));
}

} // namespace fw
