/*
 * Tests the high score list helpers on plain strings. InsertFinishedGame turns each CR-ended
 * "total TAB name" line of a game text into a "total TAB name TAB when" entry and inserts it into
 * an existing list. EntryTotal reads an entry's total, PercentageText gives that total as a share
 * of 374 with two decimals, and IsRedTotal marks totals above 329. Table-driven cases pin down
 * insertion order and the handling of malformed lines and totals.
 */
#include "storage/HighScoreList.h"
#include "support/Text.h"

#include <gtest/gtest.h>

namespace {

// One fixed date and time is passed for every inserted game, so expected entries can be built by
// Entries.
const QString kWhen = QStringLiteral("1.2.24 10.00");

// "200 Ben" stands for the entry "200<TAB>Ben<TAB>" followed by the date and time.
QStringList Entries(std::initializer_list<const char*> totalsAndNames)
{
    QStringList list;
    for (const char* item : totalsAndNames) {
        const QString text = u(item);
        const qsizetype blank = text.indexOf(QLatin1Char(' '));
        list << text.left(blank) + QLatin1Char('\t') + text.mid(blank + 1) + QLatin1Char('\t')
                + kWhen;
    }
    return list;
}

} // namespace

TEST(HighScoreList, WorkedExample)
{
    QStringList list;
    // Ben's 200 goes before Ann's 150. In the second game, Cid's 200 stands before Ben's equal
    // 200, and Dot's 90 goes last.
    InsertFinishedGame(list, u("150\tAnn\r200\tBen\r"), kWhen);
    EXPECT_EQ(list, Entries({"200 Ben", "150 Ann"}));
    InsertFinishedGame(list, u("200\tCid\r90\tDot\r"), kWhen);
    EXPECT_EQ(list, Entries({"200 Cid", "200 Ben", "150 Ann", "90 Dot"}));
}

// Each case starts from its own copy of before. Together the expectations match inserting each
// line before the first entry whose total is not above it. The "unsorted" and "abc" cases follow
// from that rule too: 100 is not above 200, and "abc" counts as 0, equal to 0.
TEST(HighScoreList, InsertionOrder)
{
    const struct {
        const char* what;
        QStringList before;
        const char* game;
        QStringList after;
    } cases[] = {
        {"equal totals of one game stand in reverse column order", {}, "90\tA\r90\tB\r90\tC\r",
         Entries({"90 C", "90 B", "90 A"})},
        {"lower than every entry goes last", Entries({"300 X", "200 Y"}), "100\tA\r",
         Entries({"300 X", "200 Y", "100 A"})},
        {"higher than every entry goes first", Entries({"300 X", "200 Y"}), "374\tA\r",
         Entries({"374 A", "300 X", "200 Y"})},
        {"equal to an existing entry stands before it", Entries({"300 X", "200 Y"}), "200\tA\r",
         Entries({"300 X", "200 A", "200 Y"})},
        {"an unsorted list is not re-sorted", Entries({"100 X", "300 Y"}), "200\tA\r",
         Entries({"200 A", "100 X", "300 Y"})},
        {"totals compare as numbers, not texts", Entries({"90 X"}), "100\tA\r",
         Entries({"100 A", "90 X"})},
        {"a text without a final CR loses its last line", {}, "150\tA\r200\tB",
         Entries({"150 A"})},
        {"an empty text adds nothing", Entries({"300 X"}), "", Entries({"300 X"})},
        {"a line without a TAB is all total, no name", {}, "250\r", Entries({"250 "})},
        {"a total without a number counts as 0", Entries({"0 X"}), "abc\tA\r",
         Entries({"abc A", "0 X"})},
        {"only the first two fields of a line are kept", {}, "12\tA\textra\r",
         Entries({"12 A"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList list = c.before;
        InsertFinishedGame(list, u(c.game), kWhen);
        EXPECT_EQ(list, c.after);
    }
}

// Only the first field is read, and only its leading number. "2.5x" gives 2.5, while "abc\t330"
// and "\t330" give 0 because that field has no leading number.
TEST(HighScoreList, TotalIsTheLeadingNumberOfTheFirstField)
{
    const struct { const char* text; double total; } cases[] = {
        {"330\tAnn\td", 330}, {"150", 150}, {"2.5x\tA", 2.5}, {"", 0}, {"abc\t330", 0},
        {"\t330", 0},         {"-7\tA", -7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(EntryTotal(u(c.text)), c.total);
    }
}

// Totals are shown as a share of 374. For example, 150 / 374 × 100 ≈ 40.106, shown as "40.11", and
// 1 / 374 × 100 ≈ 0.267, shown as ".27" with no leading zero. The optional second argument
// replaces the decimal point.
TEST(HighScoreList, PercentageOfTheBestPossibleTotal)
{
    const struct { const char* entry; const char* text; } cases[] = {
        {"150\tA\td", "40.11"}, {"329\tA\td", "87.97"}, {"330\tA\td", "88.24"},
        {"374\tA\td", "100.00"}, {"0\tA\td", ".00"},    {"none\tA\td", ".00"},
        {"1\tA\td", ".27"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(PercentageText(u(c.entry)), u(c.text));
    }
    EXPECT_EQ(PercentageText(u("150\tA\td"), QLatin1Char(',')), u("40,11"));
}

// The test is strictly above 329 as a number, so 329.5 is red. Text with no number, and negative
// totals, are not red.
TEST(HighScoreList, TotalsAbove329AreRed)
{
    const struct { const char* cell; bool red; } cases[] = {
        {"330", true}, {"374", true}, {"329", false}, {"329.5", true},
        {"0", false},  {"", false},   {"abc", false}, {"-400", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(IsRedTotal(u(c.cell)), c.red);
    }
}
