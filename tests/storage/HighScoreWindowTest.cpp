/*
 * Tests the high score window that the "Aputuloslista" menu item opens. The window shows
 * app().tuloslista in four columns: total, player, date, and share of the best total. It paints
 * rows above 329 red and exists as a single instance that closes when it loses the front or on the
 * close-window menu command. It reads the list each time it is opened. The last case checks
 * lisaaTuloslistalle inserting a finished game's lines by total with one shared time stamp.
 */
#include "support/ProgramFixture.h"

#include "app/App.h"
#include "framework/Clock.h"
#include "framework/ListBoxView.h"
#include "scorecard/tulos.h"
#include "storage/tuloslistaikkuna.h"
#include "ui/Menu.h"

#include <QImage>
#include <QPainter>

class HighScoreWindowTest : public ProgramFixture {
protected:
    // Every test starts from a running program, so the menu item can be chosen at once.
    void SetUp() override
    {
        ProgramFixture::SetUp();
        StartProgram();
    }
    // Tests set app().tuloslista before calling this, because the window's rows come from the list
    // when the window is shown.
    tuloslistaikkuna& showHighScores()
    {
        app().Choose(Menu::Item(QStringLiteral("Aputuloslista")));
        return tuloslistaikkuna::instance();
    }
};

TEST_F(HighScoreWindowTest, ListsEveryEntryWithItsShareOfTheBestTotal)
{
    app().tuloslista = {QStringLiteral("374\tAnna\t1.1.2026 12:00"), QStringLiteral("330\tEero\t1.1.2026 12:00"),
                        QStringLiteral("150\tAnna\t2.1.2026 9:15"), QStringLiteral("0\tNobody"),
                        QStringLiteral("x\tJunk\tdate\textra")};
    tuloslistaikkuna& window = showHighScores();
    fw::ListBox& list = *window.ListBox1;
    EXPECT_EQ(window.Title(), QStringLiteral("Score"));
    EXPECT_EQ(list.Heading(0), QStringLiteral("Score"));
    EXPECT_EQ(list.Heading(1), QStringLiteral("Player"));
    EXPECT_EQ(list.Heading(2), QStringLiteral("Date of the score"));
    EXPECT_EQ(list.Heading(3), QStringLiteral("% / max"));
    // Five rows in the list's own order: the window does not sort.
    ASSERT_EQ(list.RowCount(), 5);
    // The entry without a date shows an empty date, the fourth field "extra" is not shown, and a
    // total with no number gets ".00".
    const char* const expected[5][4] = {
        {"374", "Anna", "1.1.2026 12:00", "100.00"}, {"330", "Eero", "1.1.2026 12:00", "88.24"},
        {"150", "Anna", "2.1.2026 9:15", "40.11"},   {"0", "Nobody", "", ".00"},
        {"x", "Junk", "date", ".00"},
    };
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 4; ++column) {
            SCOPED_TRACE(testing::Message() << row << "," << column);
            EXPECT_EQ(list.Cell(row, column), QString::fromUtf8(expected[row][column]));
        }
    // Placed by the available screen of 1440 x 875.
    EXPECT_EQ(window.Left(), 475);
    EXPECT_EQ(window.Top(), 252);
}

TEST_F(HighScoreWindowTest, RowsAbove329AreRed)
{
    app().tuloslista = {QStringLiteral("330\tRed\td"), QStringLiteral("329\tPlain\td")};
    tuloslistaikkuna& window = showHighScores();
    fw::ListBox& list = *window.ListBox1;
    for (const auto& [row, red] : {std::pair{0, true}, std::pair{1, false}}) {
        SCOPED_TRACE(row);
        // The small image only gives the painter a surface. The colour is reset to black before
        // each cell, so a red left by an earlier cell cannot pass the check.
        QImage image(10, 10, QImage::Format_ARGB32);
        QPainter painter(&image);
        fw::Graphics g(painter, 10, 10, QColor(0, 0, 0));
        for (int column = 0; column < 4; ++column) {
            g.SetForeColor(QColor(0, 0, 0));
            // The test expects CellTextPaint to return false for every cell. The row's colour is
            // seen through the fore colour it leaves behind.
            EXPECT_FALSE(list.CellTextPaint(list, g, row, column, 0, 0));
            EXPECT_EQ(g.ForeColor() == QColor(255, 0, 0), red);
        }
    }
}

TEST_F(HighScoreWindowTest, ClosesWhenItLosesTheFrontOrOnCloseWindowAndShowsNewEntriesNextTime)
{
    tuloslistaikkuna* first = &showHighScores();
    // The list starts empty, so the first window shows no rows.
    EXPECT_EQ(first->ListBox1->RowCount(), 0);
    EXPECT_EQ(&showHighScores(), first) << "an open window is brought forward, not made again";

    // Losing the front destroys the window instead of hiding it.
    first->Event_Deactivate();
    EXPECT_FALSE(tuloslistaikkuna::exists());

    // An entry added while the window is closed appears in the next window, which shows the rows
    // are read at opening.
    app().tuloslista << QStringLiteral("200\tAnna\td");
    tuloslistaikkuna& second = showHighScores();
    EXPECT_EQ(second.ListBox1->RowCount(), 1);
    // The close-window menu handler is looked up by name, and calling it returns true and removes
    // the window.
    const auto handler = second.MenuHandler(QStringLiteral("ArkistoSuljeIkkuna"));
    ASSERT_TRUE(handler);
    EXPECT_TRUE(handler());
    EXPECT_FALSE(tuloslistaikkuna::exists());
}

TEST_F(HighScoreWindowTest, AFinishedGameEntersTheListByItsTotal)
{
    // A fixed clock makes the time stamp predictable. An empty QDateTime is set again straight
    // after the insert, so later code gets the normal clock.
    fw::testing::SetNow(QDateTime(QDate(2026, 12, 14), QTime(18, 30)));
    app().tuloslista = {QStringLiteral("200\tBen\told")};
    app().lisaaTuloslistalle(QStringLiteral("150\tAnn\r200\tCid\r"));
    fw::testing::SetNow(QDateTime());
    ASSERT_EQ(app().tuloslista.size(), 3);
    // Cid's 200 goes before Ben's equal 200, and Ann's 150 comes after both.
    EXPECT_TRUE(app().tuloslista[0].startsWith(QStringLiteral("200\tCid\t")));
    EXPECT_EQ(app().tuloslista[1], QStringLiteral("200\tBen\told"));
    EXPECT_TRUE(app().tuloslista[2].startsWith(QStringLiteral("150\tAnn\t")));
    // Section 2 and onward is the time field, so both entries of one game carry the same time
    // stamp.
    EXPECT_EQ(app().tuloslista[0].section(QLatin1Char('\t'), 2), app().tuloslista[2].section(QLatin1Char('\t'), 2));
}
