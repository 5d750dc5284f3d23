/*
 * Tests ListBox inside a host window: cell texts stored beyond the column count, column widths in
 * pixels and in shares and how they follow the viewport, selection by index, double-click
 * dispatch, and the per-cell paint handlers. The fixture places a 422 by 200 list without scroll
 * bars. Through fw::testing::ViewOf it reaches the Qt view underneath, so the tests can compare
 * model data, header section sizes and grabbed pixels with what the ListBox API reports. The width
 * tests show the window first, since shares are measured against the viewport's actual width.
 */
#include "support/HostWindow.h"
#include "support/Text.h"

#include "framework/ListBox.h"
#include "framework/ListBoxView.h"
#include "framework/TestingWidgets.h"

#include <QHeaderView>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <set>
#include <utility>

using namespace fw;

namespace {

class ListBoxes : public fwtest::HostWindowTest {
protected:
    void SetUp() override
    {
        // With scroll bars off, no scroll bar takes width from the viewport that the share checks
        // divide up.
        list.SetBounds(10, 10, 422, 200);
        list.SetScrollBars(false, false);
        list.SetDefaultRowHeight(18);
    }

    // Reads through the view's model, so a test sees what the view shows and not only what ListBox
    // stores.
    QModelIndex cellIndex(int row, int column) const { return fw::testing::ViewOf(list)->model()->index(row, column); }

    ListBox& list = window->Put<ListBox>("ListBox1");
};

TEST_F(ListBoxes, CellsKeepTheirTextsBeyondTheColumnCountAndInHiddenColumns)
{
    list.SetColumnCount(2);
    // Column 1 has width 0 and texts run up to column 5 while only 2 columns exist, so stored
    // texts must depend neither on the count nor on visibility.
    list.SetColumnWidths("100,0");
    // LastIndex is RowCount minus one, so an empty list gives -1.
    EXPECT_EQ(list.LastIndex(), -1);
    list.AddRow({"Ones", "3", "hidden", "state"});
    list.AddRow({"Twos"});
    EXPECT_EQ(list.RowCount(), 2);
    EXPECT_EQ(list.LastIndex(), 1);

    list.SetCell(1, 5, "far");
    // Cells beyond a row's given texts and rows beyond the end read back as empty strings.
    const struct { int row; int column; const char* text; } cells[] = {
        {0, 0, "Ones"}, {0, 1, "3"}, {0, 2, "hidden"}, {0, 3, "state"}, {0, 4, ""},
        {1, 0, "Twos"}, {1, 1, ""},  {1, 5, "far"},    {1, 4, ""},      {2, 0, ""},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(::testing::Message() << c.row << "," << c.column);
        EXPECT_EQ(list.Cell(c.row, c.column), QString::fromLatin1(c.text));
    }
    // A column of width 0 still shows its text to the view.
    EXPECT_EQ(list.ColumnWidth(1), 0);
    EXPECT_EQ(cellIndex(0, 1).data().toString(), QStringLiteral("3"));

    // Texts given beyond the count appear when the count grows.
    list.SetColumnCount(4);
    EXPECT_EQ(cellIndex(0, 3).data().toString(), QStringLiteral("state"));
    EXPECT_EQ(list.Cell(1, 5), QStringLiteral("far"));
}

TEST_F(ListBoxes, ColumnWidthsInPixelsAndInShares)
{
    window->Show();
    const int available = fw::testing::ViewOf(list)->viewport()->width();
    ASSERT_GT(available, 0);
    // Pixel widths are taken as given, and n* shares split what remains in proportion to n. For
    // example 6,10,20,6 sum to 42, so column 0 gets available*6/42; with 60,1*,1* each share gets
    // (available-60)/2.
    const struct { const char* widths; std::vector<double> expected; } cases[] = {
        {"100,70,0,0,0", {100, 70, 0, 0, 0}},
        {"6*,10*,20*,6*", {available * 6 / 42.0, available * 10 / 42.0, available * 20 / 42.0,
                           available * 6 / 42.0}},
        {"60,1*,1*", {60, (available - 60) / 2.0, (available - 60) / 2.0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.widths);
        list.SetColumnCount(static_cast<int>(c.expected.size()));
        list.SetColumnWidths(c.widths);
        // ColumnWidths returns the spec string as set, not the computed pixels.
        EXPECT_EQ(list.ColumnWidths(), QString::fromLatin1(c.widths));
        for (int column = 0; column < list.ColumnCount(); ++column) {
            SCOPED_TRACE(column);
            EXPECT_NEAR(list.ColumnWidth(column), c.expected[column], 1.0);
            // The header section must match ColumnWidth, so the view and the API agree.
            EXPECT_EQ(fw::testing::ViewOf(list)->horizontalHeader()->sectionSize(column), list.ColumnWidth(column));
        }
    }
}

TEST_F(ListBoxes, SharesFollowTheListsWidth)
{
    list.SetColumnCount(2);
    list.SetColumnWidths("1*,1*");
    window->Show();
    // Shrinking the list after it is shown must recompute the shares from the new viewport width.
    list.SetBounds(10, 10, 222, 200);
    const int available = fw::testing::ViewOf(list)->viewport()->width();
    EXPECT_NEAR(list.ColumnWidth(0), available / 2.0, 1.0);
    EXPECT_NEAR(list.ColumnWidth(1), available / 2.0, 1.0);
}

TEST_F(ListBoxes, WithoutWidthsTheColumnsShareTheWidth)
{
    window->Show();
    const int available = fw::testing::ViewOf(list)->viewport()->width();
    // With no width spec, each of n columns gets available/n; the tolerance of one pixel allows
    // for integer division.
    for (const int columns : {1, 3}) {
        SCOPED_TRACE(columns);
        list.SetColumnCount(columns);
        for (int column = 0; column < columns; ++column)
            EXPECT_NEAR(list.ColumnWidth(column), available / double(columns), 1.0);
    }
}

TEST_F(ListBoxes, SelectedRowIsSetAndRead)
{
    list.SetColumnCount(3);
    for (int row = 0; row < 4; ++row)
        list.AddRow({"a", "b", "c"});
    // Setting 99 on a four-row list clears the selection to -1 rather than clamping to the last
    // row; setting -1 also deselects.
    const struct { int set; int read; } cases[] = {{-1, -1}, {2, 2}, {0, 0}, {3, 3}, {99, -1}, {1, 1}, {-1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        list.SetListIndex(c.set);
        EXPECT_EQ(list.ListIndex(), c.read);
    }
}

TEST_F(ListBoxes, DoubleClickRunsTheHandlerOnTheClickedRow)
{
    list.SetColumnCount(2);
    list.SetColumnWidths("200,200");
    for (const char* name : {"Ones", "Twos", "Threes"})
        list.AddRow({name, ""});
    std::vector<int> clicked;
    // The handler reads ListIndex, so the double-click must select the row before the handler
    // runs.
    list.DoubleClick = [&](ListBox& l) { clicked.push_back(l.ListIndex()); };
    window->Show();
    // Lets the newly shown window handle its queued events before cell geometry is read.
    QCoreApplication::processEvents();

    QWidget* viewport = fw::testing::ViewOf(list)->viewport();
    const QPoint inRow = fw::testing::ViewOf(list)->visualRect(cellIndex(1, 0)).center();
    QWidget* frame = fw::testing::FrameOf(*window);
    ASSERT_NE(frame->windowHandle(), nullptr);
    // The click goes to the frame's native window at the cell centre, mapped from viewport to
    // frame coordinates, so it takes Qt's normal path into the view.
    QTest::mouseDClick(frame->windowHandle(), Qt::LeftButton, {}, viewport->mapTo(frame, inRow));
    EXPECT_EQ(clicked, std::vector<int>{1});
}

TEST_F(ListBoxes, PaintHandlersDrawEachCellAndChooseTheTextColour)
{
    list.SetColumnCount(3);
    // Column 2 has width 0, so only cells of the two visible columns are checked below.
    list.SetColumnWidths("150,150,0");
    list.SetColors(Qt::white, Qt::black);
    list.AddRow({"MMMM", "MMMM", "x"});
    list.AddRow({"MMMM", "MMMM", "x"});

    std::set<std::pair<int, int>> backgrounds;
    std::set<std::pair<int, int>> texts;
    // Returning true tells the list the background is already painted; only cell 1,1 does so,
    // filling it with green.
    list.CellBackgroundPaint = [&](ListBox&, Graphics& g, int row, int column) {
        backgrounds.emplace(row, column);
        if (row != 1 || column != 1)
            return false;
        g.SetForeColor(QColor(0, 200, 0));
        g.FillRect(0, 0, g.Width(), g.Height());
        return true;
    };
    // Returning false leaves the text drawing to the list, yet the colour chosen here must still
    // take effect, so cell 0,0 comes out red while cell 0,1 does not.
    list.CellTextPaint = [&](ListBox&, Graphics& g, int row, int column, int, int) {
        texts.emplace(row, column);
        if (row == 0 && column == 0)
            g.SetForeColor(QColor(255, 0, 0));
        return false;
    };
    window->Show();
    const QImage image = fw::testing::ViewOf(list)->grab().toImage();
    ASSERT_FALSE(image.isNull());

    const std::set<std::pair<int, int>> shown = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    for (const auto& cell : shown) {
        SCOPED_TRACE(::testing::Message() << cell.first << "," << cell.second);
        EXPECT_TRUE(backgrounds.count(cell));
        EXPECT_TRUE(texts.count(cell));
    }

    // visualRect is in viewport coordinates; shifting by the viewport's offset inside the view
    // gives coordinates in the grabbed image.
    const auto cellRect = [&](int row, int column) {
        const QRect r = fw::testing::ViewOf(list)->visualRect(cellIndex(row, column));
        return r.translated(fw::testing::ViewOf(list)->viewport()->mapTo(fw::testing::ViewOf(list), QPoint(0, 0)));
    };
    // Counts pixels that are mostly red rather than only pure red.
    const auto redPixels = [&](const QRect& r) {
        int count = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor p = image.pixelColor(x, y);
                count += p.red() > 180 && p.green() < 90 && p.blue() < 90;
            }
        return count;
    };
    // The centre of cell 1,1 must be exactly the fill colour; red in cell 0,0 but none in 0,1
    // shows the colour change stayed within its cell.
    EXPECT_EQ(image.pixelColor(cellRect(1, 1).center()), QColor(0, 200, 0));
    EXPECT_GT(redPixels(cellRect(0, 0)), 0);
    EXPECT_EQ(redPixels(cellRect(0, 1)), 0);
}

} // namespace
