/*
 * Checks the text helpers: lenient parsing of a leading number, character positions counted from
 * one, splitting a line into fields at a separator, a fixed two-decimal number format, and
 * flattening control characters into blanks. The table-driven tests wrap each row in SCOPED_TRACE,
 * so a failure names the input that caused it.
 */
#include "framework/TextUtil.h"

#include <gtest/gtest.h>

using namespace fw;

TEST(TextUtil, ValReadsTheLeadingNumberLeniently)
{
    // Each row gives the double Val must read and the whole number ValInt must give. For example,
    // "-2.9" reads as -2.9 but gives -2, dropping the fraction toward zero. ".5" gives 0, "7e"
    // stops before the unfinished exponent and reads 7, and a value too big for qint64 gives its
    // maximum.
    const struct { const char* text; double value; qint64 whole; } cases[] = {
        {"", 0, 0},           {"abc", 0, 0},        {"42", 42, 42},     {"2.9", 2.9, 2},
        {"-1", -1, -1},       {"-2.9", -2.9, -2},   {"  17x", 17, 17},  {"12abc", 12, 12},
        {".5", 0.5, 0},       {"1e3", 1000, 1000},  {"7e", 7, 7},       {"—", 0, 0},
        {"99999999999999999999999", 1e23, std::numeric_limits<qint64>::max()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.text)), c.value);
        EXPECT_EQ(ValInt(QString::fromUtf8(c.text)), c.whole);
    }
}

TEST(TextUtil, PositionsCountCharactersFromOne)
{
    // In "«2»«3»" the digit 2 is character 2 and the digit 3 is character 5. A start past the end,
    // such as 9, gives an empty string. InStr returns 0 when nothing is found, so 0 never means a
    // real position.
    const QString state = QStringLiteral("«2»«3»");
    EXPECT_EQ(Mid(state, 2, 1), QStringLiteral("2"));
    EXPECT_EQ(Mid(state, 5, 1), QStringLiteral("3"));
    EXPECT_EQ(Mid(state, 3), QStringLiteral("»«3»"));
    EXPECT_EQ(Mid(state, 9, 1), QString());
    EXPECT_EQ(InStr(state, QStringLiteral("»")), 3);
    // Starting the search at 4 skips the first » at 3 and finds the one at 6.
    EXPECT_EQ(InStr(state, QStringLiteral("»"), 4), 6);
    EXPECT_EQ(InStr(state, QStringLiteral("x")), 0);
}

TEST(TextUtil, FieldsSplitAtTheSeparator)
{
    // The empty field between the two adjacent tabs still counts, so the line has four fields and
    // field 3 is empty. Asking for field 5, past the end, also gives an empty string.
    const QString line = QStringLiteral("a\tb\t\td");
    EXPECT_EQ(CountFields(line, QStringLiteral("\t")), 4);
    EXPECT_EQ(NthField(line, QStringLiteral("\t"), 1), QStringLiteral("a"));
    EXPECT_EQ(NthField(line, QStringLiteral("\t"), 3), QString());
    EXPECT_EQ(NthField(line, QStringLiteral("\t"), 4), QStringLiteral("d"));
    EXPECT_EQ(NthField(line, QStringLiteral("\t"), 5), QString());
    // An empty string still has one field, not zero.
    EXPECT_EQ(CountFields(QString(), QStringLiteral("\r")), 1);
    EXPECT_EQ(ReplaceAll(QStringLiteral("a\rb\r"), QStringLiteral("\r"), QStringLiteral("\n")),
              QStringLiteral("a\nb\n"));
}

TEST(TextUtil, HashDotZeroZeroFormat)
{
    // For example, 150 of 374 is 40.1069…%, shown as "40.11". 0.999 rounds up to "1.00", and zero
    // prints ".00" with no digit before the point.
    const struct { double value; const char* text; } cases[] = {
        {100.0 * (150 / 374.0), "40.11"}, {100.0 * (329 / 374.0), "87.97"},
        {100.0 * (330 / 374.0), "88.24"}, {100.0, "100.00"}, {0.0, ".00"}, {0.999, "1.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatHashDot00(c.value), QString::fromLatin1(c.text));
    }
    // The optional second argument replaces the decimal point.
    EXPECT_EQ(FormatHashDot00(40.111, QLatin1Char(',')), QStringLiteral("40,11"));
}

TEST(TextUtil, OneLineTurnsEachRunOfControlCharactersIntoOneBlank)
{
    const struct { const char* text; const char* line; } cases[] = {
        {"", ""},
        {"Anna", "Anna"},
        {"  Ö ß 漢字 😀  ", "  Ö ß 漢字 😀  "},  // blanks and other characters stay
        {"Evil\r374\tInjected", "Evil 374 Injected"},
        {"Anna\r\nBerg", "Anna Berg"},           // a CR LF pair is one line end
        {"\tEero\n", " Eero "},
        {"a\r \nb", "a   b"},                   // a blank between two runs is kept
        {"x\x01\x1f\x7f\u0085\u009fy", "x y"},  // C0, DEL, C1
        {"x\u2028y\u2029z", "x y z"},            // line and paragraph separators
        {"\v\f\x1b", " "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(OneLine(QString::fromUtf8(c.text)), QString::fromUtf8(c.line));
    }
    // NUL, which a C string cannot carry.
    EXPECT_EQ(OneLine(QString(QStringLiteral("a%1b")).arg(QChar(0))), QStringLiteral("a b"));
}
