/*
 * Unit tests for the settings text format. ReadSettingsText parses a text into SettingsValues and
 * reports whether the text looks like a settings file, ReadOlderSettingsText parses the older
 * CR-ended form, and BuildSettingsText writes the LF form. Each read case starts from Before(),
 * applies its expected changes through a lambda and compares the result with ExpectSame, so every
 * field the reader must keep shows up as unchanged. Other tests cover equal reading across line
 * ends, the exact written text, round trips, the 51-entry write limit, blanking of line-breaking
 * characters, and linear time on large inputs.
 */
#include "storage/SettingsText.h"
#include "support/Text.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Values that no case sets by chance, so a case shows what the reader changed and what it kept.
SettingsValues Before()
{
    SettingsValues v;
    // pikalukot is left at its default, so a case that turns it on stands out.
    v.pelaajaluku = 3;
    v.konepelaaja = {true, false, true, false};
    v.dorviW1top = 7;
    v.dorviW1left = 8;
    v.pelaajanimet = {QStringLiteral("w"), QStringLiteral("x"), QStringLiteral("y"),
                      QStringLiteral("z")};
    // One entry is already present, so the cases can show that read entries are appended after it.
    v.tuloslista = {QStringLiteral("300\tOld\t1.1.24 9.00")};
    return v;
}

// Marker, two players, computer flags 0100, hold shortcuts off, top 120 and left 300, Anna as the
// only name, and no entries.
const char* const kExample = "Zorvo1.2pref\t2\t0100\tlukko0\ntikkuTL|120|300\npel\nAnna\t\t\t\ntul\n";

void ExpectSame(const SettingsValues& actual, const SettingsValues& expected)
{
    EXPECT_EQ(actual.pelaajaluku, expected.pelaajaluku);
    EXPECT_EQ(actual.konepelaaja, expected.konepelaaja);
    EXPECT_EQ(actual.pikalukot, expected.pikalukot);
    EXPECT_EQ(actual.dorviW1top, expected.dorviW1top);
    EXPECT_EQ(actual.dorviW1left, expected.dorviW1left);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(actual.pelaajanimet[i], expected.pelaajanimet[i]) << "name " << i;
    EXPECT_EQ(actual.tuloslista, expected.tuloslista);
}

struct ReadCase {
    const char* what;
    const char* text;
    // Applied to a copy of Before() to give the values the reader must produce.
    std::function<void(SettingsValues&)> changes;
};

} // namespace

TEST(SettingsText, ReaderTakesWhatTheTextGivesAndKeepsTheRest)
{
    const ReadCase cases[] = {
        {"example file", kExample,
         [](SettingsValues& e) {
             e.pelaajaluku = 2;
             e.konepelaaja = {false, true, false, false};
             e.dorviW1top = 120;
             e.dorviW1left = 300;
             // The names line "Anna\t\t\t" has four fields, so the other three names are replaced
             // by empty ones.
             e.pelaajanimet = {u("Anna"), u(""), u(""), u("")};
         }},
        {"empty text", "", [](SettingsValues&) {}},
        {"entries appended in file order, empty lines skipped",
         "M\npel\n\t\t\t\ntul\n200\tA\td\n\n\n150\tB\td\n\n",
         [](SettingsValues& e) {
             // A names line of three tabs gives four empty names; the empty lines among the
             // entries add nothing.
             e.pelaajanimet = {};
             e.tuloslista << u("200\tA\td") << u("150\tB\td");
         }},
        {"last character is always taken for the final line end",
         "M\npel\n\t\t\t\ntul\n200\tA\td\n150\tB\td",
         [](SettingsValues& e) {
             e.pelaajanimet = {};
             // The last character is dropped as a line end even when it is not one, so "150\tB\td"
             // reads as "150\tB\t".
             e.tuloslista << u("200\tA\td") << u("150\tB\t");
         }},
        {"names line with two fields", "M\npel\nAnna\tBen\ntul\n",
         [](SettingsValues& e) { e.pelaajanimet = {u("Anna"), u("Ben"), u(""), u("")}; }},
        {"names keep blanks and non-ASCII", "M\npel\n Ådam \t\t\tÖrjan\ntul\n",
         [](SettingsValues& e) { e.pelaajanimet = {u(" Ådam "), u(""), u(""), u("Örjan")}; }},
        {"line 1 with the marker only", "Zorvo1.2pref\n", [](SettingsValues&) {}},
        {"line 1 with two fields", "Zorvo1.2pref\t4\n",
         [](SettingsValues& e) { e.pelaajaluku = 4; }},
        {"short flags field", "Zorvo1.2pref\t1\t01\n",
         [](SettingsValues& e) {
             e.pelaajaluku = 1;
             // Flags cover only as many players as the field has characters; the rest are false.
             e.konepelaaja = {false, true, false, false};
         }},
        {"flags other than 1 read as false", "Zorvo1.2pref\t1\t1x1 1\n",
         [](SettingsValues& e) {
             e.pelaajaluku = 1;
             // Only the character 1 counts: in "1x1 1" the characters 1, x, 1 and blank give true,
             // false, true, false.
             e.konepelaaja = {true, false, true, false};
         }},
        {"fraction cut toward zero", "Z\t2.9\n", [](SettingsValues& e) { e.pelaajaluku = 2; }},
        {"negative count", "Z\t-1\n", [](SettingsValues& e) { e.pelaajaluku = -1; }},
        {"count without a number", "Z\tfour\n", [](SettingsValues& e) { e.pelaajaluku = 0; }},
        {"whole text is line 1 without a line end", "Z\t4\t0001",
         [](SettingsValues& e) {
             e.pelaajaluku = 4;
             // Here the final 1 of 0001 is read, giving the fourth player a computer flag.
             e.konepelaaja = {false, false, false, true};
         }},
        {"position numbers read leniently", "Z\ntikkuTL|2.9|-1x\n",
         [](SettingsValues& e) {
             // The leading number is taken: "2.9" gives 2 and "-1x" gives -1.
             e.dorviW1top = 2;
             e.dorviW1left = -1;
         }},
        {"position without numbers", "Z\ntikkuTL|abc|\n",
         [](SettingsValues& e) {
             // Parts without a number read as 0.
             e.dorviW1top = 0;
             e.dorviW1left = 0;
         }},
        {"position line with two parts ends the search", "Z\ntikkuTL|5\ntikkuTL|1|2\n",
         [](SettingsValues&) {}},
        {"position line with four parts", "Z\ntikkuTL|1|2|3\n",
         [](SettingsValues& e) {
             e.dorviW1top = 1;
             // Parts past the third are ignored.
             e.dorviW1left = 2;
         }},
        {"keyword within a line, first such line wins", "Z\nx|tikkuTL|4|5\ntikkuTL|6|7\n",
         [](SettingsValues& e) {
             e.dorviW1top = 0;
             // Parts are counted from the line start: in x|tikkuTL|4|5 the second part, "tikkuTL",
             // gives top 0 and the third gives left 4; the later line is never reached.
             e.dorviW1left = 4;
         }},
        {"hold shortcuts on", "Zorvo1.2pref\t2\t0000\tlukko1\n",
         [](SettingsValues& e) {
             e.pelaajaluku = 2;
             // Flags 0000 replace the kept true, false, true, false with all false.
             e.konepelaaja = {};
             e.pikalukot = true;
         }},
        {"a fourth name lukko1 turns hold shortcuts on", "M\npel\n\t\t\tlukko1\ntul\n",
         [](SettingsValues& e) {
             e.pikalukot = true;
             // A fourth field of exactly lukko1 turns the option on even in the names line.
             e.pelaajanimet = {u(""), u(""), u(""), u("lukko1")};
         }},
        {"lukko1 without its line end", "Z\t1\t0\tlukko1", [](SettingsValues& e) {
             e.pelaajaluku = 1;
             // Without its line end, lukko1 does not turn the option on, while the count and the
             // flag 0 are still read.
             e.konepelaaja = {};
         }},
        {"no tul line: names kept, no entries", "Z\t2\npel\nAnna\t\t\t\n200\tA\td\n",
         [](SettingsValues& e) { e.pelaajaluku = 2; }},
        {"no pel line: names kept, entries read", "Z\t2\t0000\tlukko0\ntul\n200\tA\td\n",
         [](SettingsValues& e) {
             e.pelaajaluku = 2;
             e.konepelaaja = {};
             // Without a pel line the kept names stay and the entries after tul are still read.
             e.tuloslista << u("200\tA\td");
         }},
        {"tul right after pel gives four empty names", "Z\npel\ntul\n200\tA\td\n",
         [](SettingsValues& e) {
             e.pelaajanimet = {};
             // With no line between pel and tul, the four names are empty.
             e.tuloslista << u("200\tA\td");
         }},
        {"tul before pel: empty names, every later line an entry",
         "Z\ntul\n200\tA\td\npel\nAnna\t\t\t\n",
         [](SettingsValues& e) {
             e.pelaajanimet = {};
             // Every line after tul is an entry, even pel and the names below it, and the names
             // become empty.
             e.tuloslista << u("200\tA\td") << u("pel") << u("Anna\t\t\t");
         }},
        {"keywords count only as whole lines", "Z\npeli\nAnna\t\t\t\ntulos\n200\tA\td\n",
         [](SettingsValues&) {}},
        {"keywords are case sensitive", "Z\nPEL\nAnna\t\t\t\nTUL\n200\tA\td\n",
         [](SettingsValues&) {}},
        {"tul as the last line without its line end", "Z\npel\nAnna\t\t\t\ntul",
         [](SettingsValues&) {}},
        {"CR LF line ends: each pair ends one line",
         "Z\t2\r\ntikkuTL|1|2\r\npel\r\nAnna\t\t\t\r\ntul\r\n200\tA\td\r\n",
         [](SettingsValues& e) {
             e.pelaajaluku = 2;
             e.dorviW1top = 1;
             e.dorviW1left = 2;
             e.pelaajanimet = {u("Anna"), u(""), u(""), u("")};
             e.tuloslista << u("200\tA\td");
         }},
        {"CR, LF and CR LF mixed: a CR before a CR LF is a line of its own",
         "Z\t2\r\npel\nAnna\t\tCai\t\r\r\ntul\r200\tA\td\r\n\r\n150\tB\td\n",
         [](SettingsValues& e) {
             e.pelaajaluku = 2;
             // The lone CR ahead of the CR LF ends up in the fourth name and reads as one blank;
             // the empty line among the entries is skipped.
             e.pelaajanimet = {u("Anna"), u(""), u("Cai"), u(" ")};
             e.tuloslista << u("200\tA\td") << u("150\tB\td");
         }},
        {"control characters in a name become one blank per run",
         "M\npel\nAn\x01\x0b\x7fna\tBo\u2028\u2029\x0c\t\x1b\tDi \u0085 Li\ntul\n",
         [](SettingsValues& e) { e.pelaajanimet = {u("An na"), u("Bo "), u(" "), u("Di   Li")}; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SettingsValues expected = Before();
        c.changes(expected);
        // Both sides start from Before(), so any field the reader wrongly clears or sets is
        // caught.
        SettingsValues actual = Before();
        ReadSettingsText(u(c.text), actual);
        ExpectSame(actual, expected);
    }
}

TEST(SettingsText, ReaderNeverTurnsHoldShortcutsOff)
{
    SettingsValues v;
    v.pikalukot = true;
    // kExample has lukko0, but the reader only ever turns the option on, so it stays true.
    ReadSettingsText(u(kExample), v);
    EXPECT_TRUE(v.pikalukot);
}

TEST(SettingsText, ReaderTellsASettingsFileFromATextThatIsNone)
{
    const struct {
        const char* what;
        const char* text;
        bool settings;
    } cases[] = {
        {"example file", kExample, true},
        {"older file, CR line ends and no position", "Zorvo1.2pref\t1\t0000\tlukko0\rpel\r\t\t\t\rtul\r", true},
        {"cut short in line 1", "Zorvo1.2pref\t3", true},
        {"the position line alone", "x\ntikkuTL|1|2\n", true},
        {"the pel line alone", "x\npel\n", true},
        {"the tul line alone", "x\ntul\n", true},
        {"empty text", "", false},
        {"line 1 with fields but no marker", "Z\t4\t0001\tlukko1\n", false},
        {"the marker below line 1", "x\nZorvo1.2pref\t2\n", false},
        {"keywords within lines or in other letter case", "x\npeli\nPEL\ntulos\ntikkuTL\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SettingsValues v;
        EXPECT_EQ(ReadSettingsText(u(c.text), v), c.settings);
    }
}

TEST(SettingsText, CrOrCrLfFileReadsLikeLfFile)
{
    const char* const texts[] = {
        kExample,
        "Zorvo1.2pref\t4\t1111\tlukko1\ntikkuTL|-5|9\npel\nA\tB\tC\tD\ntul\n1\tA\td\n\n2\tB\td\n",
        "Zorvo1.2pref\t4\t0000\tlukko0\ntikkuTL|50|10\npel\nAnna\tBo\t\t\ntul\n",
        "Z\npel\n\nAnna\t\t\t\n\ntul\n",
        "Z\ntul\nE\npel\nN\n",
    };
    for (const char* text : texts) {
        SettingsValues fromLf = Before();
        ReadSettingsText(u(text), fromLf);
        for (const char* lineEnd : {"\r", "\r\n"}) {
            SCOPED_TRACE(testing::Message() << text << (lineEnd[1] ? " with CR LF" : " with CR"));
            SettingsValues read = Before();
            // Every LF is replaced by CR or by CR LF.
            ReadSettingsText(u(text).replace(QLatin1Char('\n'), u(lineEnd)), read);
            ExpectSame(read, fromLf);

            // What was read is written with LF and read back as it was.
            SettingsValues again = Before();
            // Emptied so the read-back entries are not appended to Before's one; only the names
            // are compared.
            again.tuloslista.clear();
            ReadSettingsText(BuildSettingsText(read), again);
            // Names read from CR or CR LF text come back unchanged after being written with LF.
            EXPECT_EQ(again.pelaajanimet, fromLf.pelaajanimet);
        }
    }
}

TEST(SettingsText, WriterWritesTheExampleFile)
{
    SettingsValues v;
    v.pelaajaluku = 2;
    v.konepelaaja = {false, true, false, false};
    v.dorviW1top = 120;
    v.dorviW1left = 300;
    v.pelaajanimet[0] = u("Anna");
    // The writer's output matches kExample exactly, character for character.
    EXPECT_EQ(BuildSettingsText(v), u(kExample));

    v.pikalukot = true;
    v.konepelaaja = {true, true, true, true};
    // The writer puts out values as given, so a count of -1 and a negative top appear in the text.
    v.pelaajaluku = -1;
    v.dorviW1top = -20;
    v.dorviW1left = 0;
    v.tuloslista = {u("330\tAnna\t1.2.24 10.00"), u("x")};
    EXPECT_EQ(BuildSettingsText(v),
              u("Zorvo1.2pref\t-1\t1111\tlukko1\ntikkuTL|-20|0\npel\nAnna\t\t\t\ntul\n"
                "330\tAnna\t1.2.24 10.00\nx\n"));
}

TEST(SettingsText, RoundTripGivesTheSameValues)
{
    SettingsValues v;
    v.pelaajaluku = 4;
    v.konepelaaja = {false, true, true, false};
    v.pikalukot = true;
    v.dorviW1top = -3;
    v.dorviW1left = 1900;
    // A name that reads pel stays a name, because names are taken by position on their line.
    v.pelaajanimet = {u("Anna"), u(""), u("Ö ß 漢字 😀"), u("pel")};
    // An entry reading tul stays an entry, and non-ASCII text survives in both names and entries.
    v.tuloslista = {u("374\tAnna\t1.2.24 10.00"), u("200\t\t1.2.24 10.00"), u("tul"),
                    u("150\tÖ ß 漢字 😀\t3.4.24 23.59")};
    SettingsValues read;
    ReadSettingsText(BuildSettingsText(v), read);
    ExpectSame(read, v);
}

TEST(SettingsText, FileKeepsFiftyOneEntriesButReadsThemAll)
{
    SettingsValues v;
    for (int i = 0; i < 60; ++i)
        v.tuloslista << QStringLiteral("%1\tP%1\td").arg(i);
    const QString text = BuildSettingsText(v);
    EXPECT_EQ(text.count(QLatin1Char('\n')), 5 + 51);
    SettingsValues read;
    ReadSettingsText(text, read);
    // The first 51 entries are written, in their order.
    EXPECT_EQ(read.tuloslista, v.tuloslista.mid(0, 51));

    QString sixty = u("M\npel\n\t\t\t\ntul\n") + v.tuloslista.join(QLatin1Char('\n')) + u("\n");
    SettingsValues all;
    ReadSettingsText(sixty, all);
    // The reader has no limit and keeps all 60.
    EXPECT_EQ(all.tuloslista, v.tuloslista);
}

TEST(SettingsText, EmptyListEndsTheFileWithTheTulLine)
{
    const QString text = BuildSettingsText(SettingsValues{});
    EXPECT_TRUE(text.endsWith(u("\ntul\n")));
    SettingsValues read = Before();
    ReadSettingsText(text, read);
    // Nothing follows tul, so the kept entry is the only one.
    EXPECT_EQ(read.tuloslista, Before().tuloslista);
}

TEST(SettingsText, LineBreakingCharactersCannotCorruptTheFile)
{
    SettingsValues v;
    v.pelaajanimet = {u("A\tB"), u("C\nD"), u("E\rF"), u("G\r\n")};
    v.tuloslista = {u("300\tX\ny\tz"), u("200\tW\r\tq"), u("\n"), u("100\tV\td")};
    SettingsValues read;
    ReadSettingsText(BuildSettingsText(v), read);
    // The writer turns each tab, CR and LF in a name into one blank, so "G\r\n" comes back as "G"
    // followed by two blanks.
    EXPECT_EQ(read.pelaajanimet, (std::array<QString, 4>{u("A B"), u("C D"), u("E F"), u("G  ")}));
    EXPECT_EQ(read.tuloslista,
              (QStringList{u("300\tX y\tz"), u("200\tW \tq"), u(" "), u("100\tV\td")}));

    // A name that would otherwise look like the shortcut field does not turn the option on.
    SettingsValues sneaky;
    sneaky.pelaajanimet[3] = u("x\tlukko1");
    SettingsValues again;
    ReadSettingsText(BuildSettingsText(sneaky), again);
    // The tab is written as a blank, so lukko1 never becomes a fourth field of its own.
    EXPECT_FALSE(again.pikalukot);
    EXPECT_EQ(again.pelaajanimet[3], u("x lukko1"));
}

TEST(SettingsText, OlderFileHasCrLineEndsAndNoPosition)
{
    const QString older = u("Zorvo1.2pref\t3\t0011\tlukko1\rtikkuTL|5|6\rjunk\rpel\rA\tB\tC\tD\r"
                            "tul\r1\tA\td\r\r2\tB\td\r");
    SettingsValues v = Before();
    // The older reader ignores the tikkuTL line and the junk line and skips the empty entry line.
    ReadOlderSettingsText(older, v);
    SettingsValues expected = Before();
    expected.pelaajaluku = 3;
    expected.konepelaaja = {false, false, true, true};
    expected.pikalukot = true;
    expected.pelaajanimet = {u("A"), u("B"), u("C"), u("D")};
    expected.tuloslista << u("1\tA\td") << u("2\tB\td");
    ExpectSame(v, expected);

    // An LF inside a name of the older file is no line end there, but it would be anywhere else.
    SettingsValues names = Before();
    ReadOlderSettingsText(u("Z\rpel\rAn\nna\tB\n\n\tC\t\rtul\r"), names);
    // LF runs inside names become one blank each: "An\nna" gives "An na" and "B\n\n" gives "B ".
    EXPECT_EQ(names.pelaajanimet, (std::array<QString, 4>{u("An na"), u("B "), u("C"), u("")}));

    // LF is no line end in the older file: the whole text is line 1 and no keyword line exists.
    SettingsValues lf = Before();
    ReadOlderSettingsText(QString(older).replace(QLatin1Char('\r'), QLatin1Char('\n')), lf);
    expected = Before();
    expected.pelaajaluku = 3;
    expected.konepelaaja = {false, false, true, true};
    ExpectSame(lf, expected);
}

TEST(SettingsText, LargeInputsReadInLinearTime)
{
    QElapsedTimer clock;
    clock.start();

    QString manyEntries = u("M\npel\nA\t\t\t\ntul\n");
    for (int i = 0; i < 40000; ++i)
        manyEntries += QStringLiteral("%1\tP\td\n").arg(i);
    SettingsValues v;
    ReadSettingsText(manyEntries, v);
    ASSERT_EQ(v.tuloslista.size(), 40000);
    EXPECT_EQ(v.tuloslista.last(), u("39999\tP\td"));
    // The writer still stops at 51 entries.
    EXPECT_EQ(BuildSettingsText(v).count(QLatin1Char('\n')), 5 + 51);

    const QString noLineEnd(4'000'000, QLatin1Char('|'));
    // 200000 pel lines, then 200000 tikkuTL parts on a single line.
    const QString manyKeywords = u("\npel\n").repeated(200'000) + u("tikkuTL|").repeated(200'000);
    // Two million tabs in the names line.
    const QString manyTabs = u("Z\npel\n") + QString(2'000'000, QLatin1Char('\t')) + u("\ntul\n");
    for (const QString& text : {noLineEnd, manyKeywords, manyTabs}) {
        SettingsValues w;
        ReadSettingsText(text, w);
        // The values from both readers are not checked; only the total time matters.
        ReadOlderSettingsText(text, w);
    }
    // Generous: a quadratic reader needs minutes here.
    EXPECT_LT(clock.elapsed(), 10'000);
}
