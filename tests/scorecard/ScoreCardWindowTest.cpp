/*
 * Checks the score card window's fixed geometry, row titles and borders, player button captions,
 * cell colours and repaints. Colours are read from an image of the list viewport, and cell
 * rectangles come from the view in the same viewport coordinates. Repaints are caught by an event
 * filter on the viewport that collects paint regions. The tests call
 * QCoreApplication::processEvents first so that earlier pending paints are flushed, and only the
 * repaints caused by the step under test are counted. A guard object restores the application
 * palette that the dark-mode test changes.
 */
#include "dice/GameFixture.h"

#include "app/Startup.h"
#include "framework/ListBoxView.h"
#include "framework/PushButton.h"
#include "framework/TestingWidgets.h"
#include "ui/Menu.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPalette>

namespace {

using Line = fw::ListBox::Line;

// White is a plain cell, grey marks the current player's column, and pale yellow marks a hinted
// cell in that column.
const QColor kWhite(255, 255, 255);
const QColor kGrey(190, 190, 190);
const QColor kPaleYellow(255, 255, 129);

// Titles of rows 0 to 17 in order; row 6 is the bonus, row 7 the upper total and row 17 the grand
// total.
const char* const kTitles[18] = {
    "Ones",      "Twos",           "Threes",          "Fours",          "Fives",       "Sixes",
    "Bonus",     "Upper Sec",      "Pair",            "Two Pairs",      "Three of a Kind",
    "Four of a Kind", "Small Straight", "Large Straight", "House", "Chance", "Zorvo", "Total Score",
};

/// The region a widget repaints while it is watched.
class PaintedRegion : public QObject {
public:
    // Union of every paint region seen while the filter is installed; assigning an empty QRegion
    // starts a new collection.
    QRegion region;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            region += static_cast<QPaintEvent*>(event)->region();
        // Returning false lets the paint event reach the viewport, so the filter only observes and
        // never changes what is drawn.
        return false;
    }
};

/// Restores the application palette a test changes.
class PaletteGuard {
public:
    // The palette is copied at construction and set back in the destructor, so it is restored even
    // when an expectation fails partway through the test.
    PaletteGuard() : saved_(QApplication::palette()) {}
    ~PaletteGuard() { QApplication::setPalette(saved_); }

private:
    QPalette saved_;
};

} // namespace

class ScoreCardWindowTest : public GameFixture {
protected:
    /// The score card list as it draws itself now.
    QImage render() { return fw::testing::ViewOf(*card().ListBox1)->viewport()->grab().toImage(); }

    QRect cellRect(int row, int column)
    {
        fw::ListBoxView* view = fw::testing::ViewOf(*card().ListBox1);
        return view->visualRect(view->model()->index(row, column));
    }

    /// The background of a cell, read in its top-left corner where no text is drawn.
    QColor background(const QImage& image, int row, int column)
    {
        const QRect rect = cellRect(row, column);
        // Reading 2 pixels in from the corner keeps clear of the grid line on the cell's edge.
        return image.pixelColor(rect.left() + 2, rect.top() + 2);
    }

    /// The darkest pixel inside a cell, its grid line and bottom border left out: the text colour.
    int darkestLightness(const QImage& image, int row, int column)
    {
        const QRect rect = cellRect(row, column);
        // Starts at 255 and keeps the minimum lightness, so a cell with no pixels scanned reports
        // 255.
        int darkest = 255;
        for (int y = rect.top(); y < rect.bottom() - 1; ++y)
            for (int x = rect.left(); x < rect.right() - 1; ++x)
                darkest = std::min(darkest, image.pixelColor(x, y).lightness());
        return darkest;
    }
};

// The list and the four player buttons sit side by side, each button 70 wide, starting at x 113.
// PushButton1 has a negative top, which puts it above the content area. The frame offers close,
// minimise and maximise buttons, but not full screen.
TEST_F(ScoreCardWindowTest, TheWindowAndItsControlsStandWhereTheyAreDesigned)
{
    StartProgram();
    EXPECT_EQ(card().Title(), QStringLiteral("Score"));
    EXPECT_EQ(card().Height(), 398);
    EXPECT_EQ(card().Korkeus, 398);
    EXPECT_EQ(fw::testing::ContentOf(card())->palette().color(QPalette::Window), QColor(149, 3, 6));
    const Qt::WindowFlags flags = fw::testing::FrameOf(card())->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowFullscreenButtonHint));

    const struct {
        const fw::Control* control;
        int left, top, width, height;
    } controls[] = {
        {card().ListBox1, 13, 45, 242, 326},
        {card().BevelButton1, 13, 27, 100, 18},
        {card().BBpelaaja[0], 113, 27, 70, 18},
        {card().BBpelaaja[1], 183, 27, 70, 18},
        {card().BBpelaaja[2], 253, 27, 70, 18},
        {card().BBpelaaja[3], 323, 27, 70, 18},
        {card().PushButton1, 0, -55, 80, 20},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(fw::testing::WidgetOf(*c.control)->objectName().toStdString());
        EXPECT_EQ(c.control->Left(), c.left);
        EXPECT_EQ(c.control->Top(), c.top);
        EXPECT_EQ(c.control->Width(), c.width);
        EXPECT_EQ(c.control->Height(), c.height);
    }
    EXPECT_EQ(card().BevelButton1->Caption(), QStringLiteral("Plays"));
    EXPECT_EQ(card().PushButton1->Caption(), QStringLiteral("Untitled"));
    EXPECT_EQ(card().ListBox1->RowCount(), 18);
}

// Rows 6, 7 and 17 are bold in every column. Rows 5, 7 and 17 get a thin solid bottom border, row
// 6 a dotted one and row 16 a double one. Titles are left aligned and scores right aligned.
TEST_F(ScoreCardWindowTest, RowsHaveTheirTitlesBoldTotalsAndBorders)
{
    StartProgram();
    fw::ListBox& list = *card().ListBox1;
    for (int row = 0; row < 18; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(list.Cell(row, 0), QString::fromLatin1(kTitles[row]));
        Line border = Line::None;
        switch (row) {
        case 5: case 7: case 17: border = Line::ThinSolid; break;
        case 6: border = Line::ThinDotted; break;
        case 16: border = Line::DoubleThinSolid; break;
        default: break;
        }
        for (int column = 0; column <= 4; ++column) {
            EXPECT_EQ(list.CellBold(row, column), row == 6 || row == 7 || row == 17) << "column " << column;
            EXPECT_EQ(list.CellBorderBottom(row, column), border) << "column " << column;
        }
    }
    EXPECT_EQ(list.VerticalLines(), Line::ThinSolid);
    EXPECT_EQ(list.HorizontalLines(), Line::None);
    EXPECT_EQ(list.ColumnAlignment(0), fw::ListBox::Align::Left);
    for (int column = 1; column <= 4; ++column)
        EXPECT_EQ(list.ColumnAlignment(column), fw::ListBox::Align::Right);
}

TEST_F(ScoreCardWindowTest, PlayerButtonsTakeTheSavedNamesAndMarkTheCurrentPlayer)
{
    // Names are set between the early and late startup steps, so the buttons take them when they
    // are built. An empty name shows "Player 2", while a single space is kept as it is.
    _EarlyStartup();
    app().Event_Open();
    app().pelaajanimet = {QStringLiteral("Anna"), QString(), QStringLiteral(" "), QStringLiteral("Eero")};
    _LateStartup();
    const char* const captions[] = {"Anna", "Player 2", " ", "Eero"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(card().BBpelaaja[i]->Caption(), QString::fromLatin1(captions[i]));
        EXPECT_EQ(card().BBpelaaja[i]->Value(), i == 0);
    }

    // vaihdanimi writes the caption and the saved name together, and an empty name stays empty
    // with no default filled in.
    card().vaihdanimi(QString(), 3);
    EXPECT_EQ(card().BBpelaaja[3]->Caption(), QString());
    EXPECT_EQ(app().pelaajanimet[3], QString());
    card().vaihdanimi(QStringLiteral("Aino"), 1);
    EXPECT_EQ(card().BBpelaaja[1]->Caption(), QStringLiteral("Aino"));
    EXPECT_EQ(app().pelaajanimet[1], QStringLiteral("Aino"));
}

// Columns beyond the player count get width 0, yet their cells can still be written and read back.
TEST_F(ScoreCardWindowTest, HiddenColumnsKeepTheirTexts)
{
    StartProgram();
    choosePlayers(4);
    card().ListBox1->SetCell(8, 4, QStringLiteral("12"));
    dice().status->SetText(QStringLiteral("«0»«4»"));
    choosePlayers(1);
    EXPECT_EQ(card().ListBox1->ColumnWidth(4), 0);
    EXPECT_EQ(cell(8, 4), QStringLiteral("—")); // the count change starts a new game
    card().ListBox1->SetCell(8, 4, QStringLiteral("12"));
    EXPECT_EQ(cell(8, 4), QStringLiteral("12"));
    // Column 3's total reads "0" after the new game that the count change starts.
    EXPECT_EQ(cell(17, 3), QStringLiteral("0"));
}

// With mikapalsta 1, only column 1 is grey, and the hint flag for row 9 colours only that column's
// cell.
TEST_F(ScoreCardWindowTest, TheCurrentColumnIsGreyAndAHintPaleYellowInItOnly)
{
    StartProgram();
    ASSERT_EQ(app().mikapalsta, 1);
    card().varitettavatpohjat[9] = true;
    QImage image = render();
    for (int row : {0, 9, 17}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(background(image, row, 0), kWhite);
        EXPECT_EQ(background(image, row, 1), row == 9 ? kPaleYellow : kGrey);
        EXPECT_EQ(background(image, row, 2), kWhite);
    }

    // The colours follow the current column at the next drawing.
    rollFaces({1, 2, 3, 4, 5});
    place(12);
    // The hint flag is set again before drawing, so this check does not depend on whether the
    // placement kept it.
    card().varitettavatpohjat[9] = true;
    image = render();
    EXPECT_EQ(background(image, 0, 1), kWhite);
    EXPECT_EQ(background(image, 0, 2), kGrey);
    EXPECT_EQ(background(image, 9, 1), kWhite);
    EXPECT_EQ(background(image, 9, 2), kPaleYellow);
}

// With mikapalsta 0, the grey and the hint both move to the title column, and score columns stay
// white.
TEST_F(ScoreCardWindowTest, BeforeTheFirstPromptTheTitleColumnIsTheGreyOne)
{
    StartProgram();
    app().mikapalsta = 0;
    card().varitettavatpohjat[4] = true;
    const QImage image = render();
    EXPECT_EQ(background(image, 2, 0), kGrey);
    EXPECT_EQ(background(image, 4, 0), kPaleYellow);
    EXPECT_EQ(background(image, 2, 1), kWhite);
    EXPECT_EQ(background(image, 4, 1), kWhite);
}

// The selection colour is blended over the base colour. Row 3 therefore differs from both grey and
// white, and its two cells still differ from each other.
TEST_F(ScoreCardWindowTest, TheSelectedRowIsHighlightedOverTheBackground)
{
    StartProgram();
    card().ListBox1->SetListIndex(3);
    const QImage image = render();
    EXPECT_NE(background(image, 3, 1), kGrey);
    EXPECT_NE(background(image, 3, 2), kWhite);
    EXPECT_NE(background(image, 3, 1), background(image, 3, 2)); // the grey still shows through
    EXPECT_EQ(background(image, 4, 1), kGrey);
}

TEST_F(ScoreCardWindowTest, InDarkModeOnlyTheTitlesTurnLight)
{
    StartProgram();
    // A lightness below 60 counts as dark text.
    const int lightTitle = darkestLightness(render(), 17, 0);
    const int lightScore = darkestLightness(render(), 17, 1);
    EXPECT_LT(lightTitle, 60);
    EXPECT_LT(lightScore, 60);

    const PaletteGuard guard;
    QPalette dark = QApplication::palette();
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    QApplication::setPalette(dark);
    const QImage image = render();
    const int darkTitle = darkestLightness(image, 17, 0);
    // The band from 170 to 190 allows for antialiasing around the expected grey text.
    EXPECT_GE(darkTitle, 170); // RGB (180, 180, 180) on the white background
    EXPECT_LE(darkTitle, 190);
    EXPECT_LT(darkestLightness(image, 17, 1), 60);
    EXPECT_EQ(background(image, 2, 1), kGrey);
    EXPECT_EQ(background(image, 2, 2), kWhite);
}

// With three players the card is held at 342 by 398. Neither SetWidth and SetHeight followed by
// Event_Resizing nor a frame resize once events are processed may change that.
TEST_F(ScoreCardWindowTest, TheWindowKeepsItsSizeWhateverIsAskedOfIt)
{
    StartProgram();
    choosePlayers(3);
    card().SetWidth(500);
    card().SetHeight(200);
    card().Event_Resizing();
    EXPECT_EQ(card().Width(), 342);
    EXPECT_EQ(card().Height(), 398);
    fw::testing::FrameOf(card())->resize(700, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(card().Width(), 342);
    EXPECT_EQ(card().Height(), 398);
}

TEST_F(ScoreCardWindowTest, AnUndoThatGivesTheTurnBackRedrawsBothColumns)
{
    StartProgram();
    rollFaces({1, 2, 3, 4, 5});
    place(12);
    ASSERT_EQ(app().mikapalsta, 2);
    // Pending paints are flushed before the filter is installed, so only repaints caused by the
    // undo are collected.
    QCoreApplication::processEvents();

    // Collect what the grid repaints once the turn goes back to player 1.
    PaintedRegion painted;
    QWidget* viewport = fw::testing::ViewOf(*card().ListBox1)->viewport();
    viewport->installEventFilter(&painted);
    app().Choose(Menu::Item(QStringLiteral("EditUndo")));
    ASSERT_EQ(app().mikapalsta, 1);
    QCoreApplication::processEvents();
    viewport->removeEventFilter(&painted);
    // The grey moves from column 2 back to column 1, so both columns must be repainted, not only
    // the one that gained it.
    for (const int column : {1, 2})
        EXPECT_TRUE(painted.region.contains(cellRect(0, column))) << column;
}

TEST_F(ScoreCardWindowTest, AHintRedrawsTheCellsWhoseHintChanged)
{
    StartProgram();
    rollFaces({1, 2, 3, 4, 5});
    QCoreApplication::processEvents();
    QWidget* viewport = fw::testing::ViewOf(*card().ListBox1)->viewport();
    PaintedRegion painted;
    viewport->installEventFilter(&painted);
    // After the roll 1 to 5, the hint marks row 12 in column 1, and that cell must be repainted
    // pale yellow.
    app().Choose(Menu::Item(QStringLiteral("Apuvihje")));
    QCoreApplication::processEvents();
    EXPECT_TRUE(painted.region.contains(cellRect(12, 1)));
    EXPECT_EQ(background(render(), 12, 1), kPaleYellow);

    // The next roll takes the hint away from the screen as well.
    painted.region = QRegion();
    // The roll 6,6,1,2,3 gives no hint for row 12, so the cell must be repainted grey.
    rollFaces({6, 6, 1, 2, 3});
    QCoreApplication::processEvents();
    viewport->removeEventFilter(&painted);
    EXPECT_TRUE(painted.region.contains(cellRect(12, 1)));
    EXPECT_EQ(background(render(), 12, 1), kGrey);
}
