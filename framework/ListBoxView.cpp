/*
 * Connects a ListBox to Qt's table view. ListBoxModel answers the view by reading the list,
 * ListBoxDelegate paints every cell, and ListBoxView sets the table up as a single-row selection
 * list with no editing, grid or visible headers. A cell's paint clears it to the base colour, lets
 * the background handler draw or else shades a selected cell, places the text by alignment and
 * offset, lets the text handler draw or else draws the text itself, and ends with grid lines and
 * the cell's bottom border.
 */
#include "framework/ListBoxView.h"

#include "framework/ListBox.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>

namespace fw {

int ListBoxModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invisible root has rows and columns.
    return parent.isValid() ? 0 : list_.RowCount();
}

int ListBoxModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : list_.ColumnCount();
}

QVariant ListBoxModel::data(const QModelIndex& index, int role) const
{
    // Only the display text comes through the model; boldness, borders and alignment are read by
    // the delegate straight from the list.
    if (role == Qt::DisplayRole)
        return list_.Cell(index.row(), index.column());
    return {};
}

QVariant ListBoxModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole)
        return list_.Heading(section);
    // Headings follow their column's alignment, with Default and Left both aligned left.
    if (role == Qt::TextAlignmentRole) {
        switch (list_.ColumnAlignment(section)) {
        case ListBox::Align::Centre: return int(Qt::AlignCenter);
        case ListBox::Align::Right: return int(Qt::AlignRight | Qt::AlignVCenter);
        default: return int(Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    return {};
}

Qt::ItemFlags ListBoxModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void ListBoxModel::Reset()
{
    beginResetModel();
    endResetModel();
}

void ListBoxModel::CellChanged(int row, int column)
{
    if (column < list_.ColumnCount()) {
        const QModelIndex at = index(row, column);
        Q_EMIT dataChanged(at, at);
    }
}

void ListBoxModel::HeadingsChanged()
{
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, list_.ColumnCount() - 1);
}

namespace {
void drawLine(QPainter& painter, ListBox::Line line, const QColor& color, int x1, int y1, int x2, int y2)
{
    if (line == ListBox::Line::None)
        return;
    QPen pen(color, 1, line == ListBox::Line::ThinDotted ? Qt::DotLine : Qt::SolidLine);
    painter.setPen(pen);
    painter.drawLine(x1, y1, x2, y2);
    if (line == ListBox::Line::DoubleThinSolid) {
        // The second rule of a double line stands two pixels above (or left of) the first.
        const int dx = x1 == x2 ? -2 : 0;
        const int dy = y1 == y2 ? -2 : 0;
        painter.drawLine(x1 + dx, y1 + dy, x2 + dx, y2 + dy);
    }
}
// Enough for every text of the score card and a screenful of high scores.
constexpr qsizetype kShapedTextsKept = 512;
} // namespace

// Returns a prepared static text and its width for this text in this font. The cache has one table
// for regular and one for bold weight, both emptied whenever the font changes in anything other
// than weight. A table that reaches its limit is emptied whole before the new entry goes in, so
// the returned reference is only good until the next call.
const ListBoxDelegate::ShapedText& ListBoxDelegate::shaped(const QString& text, const QFont& font) const
{
    QFont plain = font;
    plain.setBold(false);
    if (plain != shapedFont_) {
        shaped_[0].clear();
        shaped_[1].clear();
        shapedFont_ = plain;
    }
    QHash<QString, ShapedText>& cache = shaped_[font.bold() ? 1 : 0];
    if (const auto found = cache.constFind(text); found != cache.constEnd())
        return *found;
    if (cache.size() >= kShapedTextsKept)
        cache.clear();
    ShapedText entry;
    entry.text.setTextFormat(Qt::PlainText);
    entry.text.setText(text);
    entry.text.prepare(QTransform(), font);
    entry.width = QFontMetrics(font).horizontalAdvance(text);
    return *cache.insert(text, entry);
}

void ListBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const
{
    Q_ASSERT(painter);
    const int row = index.row();
    const int column = index.column();
    const QRect cell = option.rect;
    const QPalette& palette = option.palette;
    const bool selected = option.state.testFlag(QStyle::State_Selected);

    painter->save();
    // The painter works in cell coordinates, clipped to the cell, as Graphics promises its
    // handlers; save and restore undo this for the next cell.
    painter->translate(cell.topLeft());
    painter->setClipRect(0, 0, cell.width(), cell.height());
    painter->fillRect(0, 0, cell.width(), cell.height(), palette.color(QPalette::Base));

    Graphics background(*painter, cell.width(), cell.height(), palette.color(QPalette::Text));
    const bool backgroundDone =
        list_.CellBackgroundPaint && list_.CellBackgroundPaint(list_, background, row, column);
    // A background handler that returns true also takes the place of the selection shading.
    if (!backgroundDone && selected) {
        // Translucent, so that a marked cell still shows through the selection.
        QColor highlight = palette.color(QPalette::Highlight);
        highlight.setAlpha(190);
        painter->fillRect(0, 0, cell.width(), cell.height(), highlight);
    }

    const ListBox::CellData* data = list_.CellAt(row, column);
    QFont font = option.font;
    font.setBold(data && data->bold);
    painter->setFont(font);
    const QFontMetrics metrics(font);
    const int margin = 3;
    const QString text = data ? data->text : QString();
    const ShapedText& whole = shaped(text, font);
    const int room = std::max(0, cell.width() - 2 * margin);
    // Only a text too long for its cell is cut, and laid out again each time.
    const QString shown = whole.width <= room ? text : metrics.elidedText(text, Qt::ElideRight, room);
    const int textWidth = whole.width <= room ? whole.width : metrics.horizontalAdvance(shown);
    int x = margin;
    switch (list_.ColumnAlignment(column)) {
    // In a 100-pixel cell with a 40-pixel text, right alignment gives x = 100 - 3 - 40 = 57, and
    // centring gives 30 with no margin used.
    case ListBox::Align::Right: x = cell.width() - margin - textWidth; break;
    case ListBox::Align::Centre: x = (cell.width() - textWidth) / 2; break;
    default: break;
    }
    // The offset is added after alignment, so it shifts any alignment.
    x += list_.AlignmentOffset(column);
    // The baseline that centres the text vertically, passed to the text handler along with x: a
    // 20-pixel cell with ascent 12 and descent 4 gives (20 + 12 - 4) / 2 = 14.
    const int y = (cell.height() + metrics.ascent() - metrics.descent()) / 2;

    Graphics text_(*painter, cell.width(), cell.height(),
                   palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    const bool textDone = list_.CellTextPaint && list_.CellTextPaint(list_, text_, row, column, x, y);
    if (!textDone && !shown.isEmpty()) {
        painter->setPen(text_.ForeColor());
        // A static text is placed by its top, so the baseline is moved up by the ascent, while
        // drawText takes the baseline itself.
        if (whole.width <= room)
            painter->drawStaticText(x, y - metrics.ascent(), whole.text);
        else
            painter->drawText(x, y, shown);
    }

    const QColor lineColor = palette.color(QPalette::Text);
    QColor gridColor = lineColor;
    // Grid lines are drawn partly transparent, while the cell's own border keeps the full text
    // colour and comes last, over any horizontal grid line.
    gridColor.setAlpha(110);
    const int right = cell.width() - 1;
    const int bottom = cell.height() - 1;
    drawLine(*painter, list_.HorizontalLines(), gridColor, 0, bottom, right, bottom);
    drawLine(*painter, list_.VerticalLines(), gridColor, right, 0, right, bottom);
    if (data)
        drawLine(*painter, data->borderBottom, lineColor, 0, bottom, right, bottom);
    painter->restore();
}

ListBoxView::ListBoxView(ListBox& list)
    : list_(list)
{
    // A view does not own the delegate it is given: the view is made its parent.
    setItemDelegate(new ListBoxDelegate(list, this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    horizontalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setFocusPolicy(Qt::ClickFocus);
}

void ListBoxView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    // DoubleClick runs after the view's own handling, wherever the double-click lands, even
    // outside any row.
    if (list_.DoubleClick)
        list_.DoubleClick(list_);
}

void ListBoxView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    // Star and even-share widths depend on the viewport width, so they are worked out again after
    // each resize.
    list_.ApplyColumnWidths();
}

} // namespace fw
