#pragma once

#include "framework/Control.h"
#include "framework/Graphics.h"

#include <QColor>
#include <QStringList>

#include <functional>
#include <vector>

namespace fw {

class ListBoxView;
class ListBoxModel;

/// A multi-column list of text cells. It keeps the texts of every column it was given, also of
/// columns with width 0 or beyond its column count. Paint handlers may draw a cell's background
/// and choose its text colour; returning false leaves the list's own drawing in place.
class ListBox : public ControlWithOpen<ListBox> {
public:
    enum class Line { None, ThinSolid, ThinDotted, DoubleThinSolid };
    enum class Align { Default, Left, Centre, Right };

    ListBox(Window* owner, const QString& name, int index = -1);
    ~ListBox() override;

    int ColumnCount() const { return columnCount_; }
    void SetColumnCount(int count);
    /// Comma-separated widths in pixels ("100,70,0") or shares of the width ("6*,10*").
    void SetColumnWidths(const QString& widths);
    QString ColumnWidths() const { return columnWidths_; }
    /// The width in pixels that a column is drawn with now.
    int ColumnWidth(int column) const;

    int RowCount() const { return static_cast<int>(rows_.size()); }
    void AddRow(const QStringList& cells);
    /// The index of the row added last, -1 before any.
    int LastIndex() const { return lastAdded_; }
    QString Cell(int row, int column) const;
    void SetCell(int row, int column, const QString& text);
    bool CellBold(int row, int column) const;
    void SetCellBold(int row, int column, bool bold);
    Line CellBorderBottom(int row, int column) const;
    void SetCellBorderBottom(int row, int column, Line line);

    Align ColumnAlignment(int column) const;
    void SetColumnAlignment(int column, Align align);
    void SetColumnAlignmentOffset(int column, int offset);
    void SetHasHeading(bool hasHeading);
    void SetHeading(int column, const QString& heading);
    QString Heading(int column) const;
    void SetGridLinesVertical(Line line) { verticalLines_ = line; }
    void SetGridLinesHorizontal(Line line) { horizontalLines_ = line; }
    void SetDefaultRowHeight(int pixels);
    void SetScrollBars(bool vertical, bool horizontal);
    void SetAllowResizableColumns(bool allow);
    /// The list's own colours: its background and its text (always set together).
    void SetColors(const QColor& base, const QColor& text);

    /// The selected row, -1 for none.
    int ListIndex() const;
    void SetListIndex(int row);

    std::function<void(ListBox&)> DoubleClick;
    std::function<bool(ListBox&, Graphics&, int row, int column)> CellBackgroundPaint;
    std::function<bool(ListBox&, Graphics&, int row, int column, int x, int y)> CellTextPaint;

    void Refresh() override;
    /// Marks the whole list for redrawing at the next paint.
    void Invalidate();
    /// Marks one cell for redrawing at the next paint.
    void InvalidateCell(int row, int column);

    // Used by the view and its delegate.
    struct CellData {
        QString text;
        bool bold = false;
        Line borderBottom = Line::None;
    };
    const CellData* CellAt(int row, int column) const;
    int AlignmentOffset(int column) const;
    Line VerticalLines() const { return verticalLines_; }
    Line HorizontalLines() const { return horizontalLines_; }
    void ApplyColumnWidths();

private:
    friend struct testing::WidgetAccess;
    ListBoxView* View() const { return view_; }
    CellData& cellRef(int row, int column);
    void columnsChanged();

    ListBoxView* view_;
    ListBoxModel* model_;
    std::vector<std::vector<CellData>> rows_;
    std::vector<QString> headings_;
    std::vector<Align> alignments_;
    std::vector<int> alignmentOffsets_;
    int columnCount_ = 1;
    QString columnWidths_;
    int lastAdded_ = -1;
    Line verticalLines_ = Line::None;
    Line horizontalLines_ = Line::None;
};

} // namespace fw
