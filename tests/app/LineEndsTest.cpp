/*
 * Checks that KorjaaEndofline turns every CR into one LF and leaves everything else alone, so a CR
 * LF pair becomes two LFs and the length never changes.
 */
#include "app/LineEnds.h"

#include <gtest/gtest.h>

TEST(LineEnds, EveryCrBecomesOneLf)
{
    const struct { const char* text; const char* expected; } cases[] = {
        {"", ""},
        {"no line end", "no line end"},
        {"a\nb\n\nc", "a\nb\n\nc"},
        {"a\rb\r", "a\nb\n"},
        {"a\r\nb\r\n", "a\n\nb\n\n"},
        {"\r\r", "\n\n"},
        {"mixed\rand\nboth\r", "mixed\nand\nboth\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString result = Module1::KorjaaEndofline(QString::fromUtf8(c.text));
        EXPECT_EQ(result, QString::fromUtf8(c.expected));
        EXPECT_EQ(result.size(), qsizetype(qstrlen(c.text)));
    }
}
