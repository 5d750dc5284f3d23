/*
 * Checks the Module1 text functions against the text tables. Each function takes a language code
 * and reads the key "Module1." plus its own name from that language's table. It falls back to the
 * English table for a language without one, and to its stored default for a key the table lacks.
 * The tests switch tables off, install tables of their own and set the user language through
 * fw::testing hooks, and the fixture's TearDown undoes all three after each test. AllTexts lists
 * every text function with its stored default, so each check runs over all of them.
 */
#include "app/Module1Texts.h"
#include "framework/Localization.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using TextFunction = QString (*)(const QString&);

// Holds one text function, its name (which also gives its table key), and its stored default as
// UTF-8 bytes compared as std::string.
struct TextCase {
    TextFunction function;
    const char* name;
    const char* storedDefault; // UTF-8
};

// Builds the function pointer and the name from one token, so the name a test prints and the key
// it builds cannot drift from the function.
#define ZORVO_TEXT(name, storedDefault) TextCase{&Module1::name, #name, storedDefault}

const std::vector<TextCase>& AllTexts()
{
    static const std::vector<TextCase> texts = {
        ZORVO_TEXT(kOtsiYkkoset, "Ones"),
        ZORVO_TEXT(kOtsiKakkoset, "Twos"),
        ZORVO_TEXT(kOtsiKolmoset, "Threes"),
        ZORVO_TEXT(kOtsiNeloset, "Fours"),
        ZORVO_TEXT(kOtsiViitoset, "Fives"),
        ZORVO_TEXT(kOtsiKuutoset, "Sixes"),
        ZORVO_TEXT(kOtsiBonus, "Bonus"),
        ZORVO_TEXT(kOtsiYlakerta, "Upper Sec"),
        ZORVO_TEXT(kOtsiPari, "Pair"),
        ZORVO_TEXT(kOtsi2Paria, "Two Pairs"),
        ZORVO_TEXT(kOtsiKolmiluku, "Three of a Kind"),
        ZORVO_TEXT(kOtsiNeliluku, "Four of a Kind"),
        ZORVO_TEXT(kOtsiPSuora, "Small Straight"),
        ZORVO_TEXT(kOtsiSSuora, "Large Straight"),
        ZORVO_TEXT(kOtsiMokki, "House"),
        ZORVO_TEXT(kOtsiSattuma, "Chance"),
        ZORVO_TEXT(kOtsiZorvo, "Zorvo"),
        ZORVO_TEXT(kOtsiYhteensa, "Total Score"),
        ZORVO_TEXT(kMenuAbout, "About Zorvo\u2026"),
        ZORVO_TEXT(kMenuFile, "File"),
        ZORVO_TEXT(kMenuUusiPeli, "New Game"),
        ZORVO_TEXT(kMenuLopeta, "Quit"),
        ZORVO_TEXT(kMenuEdit, "Edit"),
        ZORVO_TEXT(kMenuPeru, "Undo"),
        ZORVO_TEXT(kMenuLeikkaa, "Cut"),
        ZORVO_TEXT(kMenuKopioi, "Copy"),
        ZORVO_TEXT(kMenuSijoita, "Paste"),
        ZORVO_TEXT(kMenuPoista, "Clear"),
        ZORVO_TEXT(kMenuNaytaTuloslista, "Show High Scores"),
        ZORVO_TEXT(kMenuAnnaVihje, "Hint"),
        ZORVO_TEXT(kMenuApuValikko, "Extra"),
        ZORVO_TEXT(kMenuZorvonOhjeet, "Zorvo Help"),
        ZORVO_TEXT(kMenuSijoitaSuosituksenMukaan, "Place Where Hinted"),
        ZORVO_TEXT(kMenuSuljeIkkuna, "Close Window"),
        ZORVO_TEXT(kTekstiPelaajamaara, "Number of Players:"),
        ZORVO_TEXT(kTekstiPelaaja, "Player"),
        ZORVO_TEXT(kTekstiPelit, "Plays"),
        ZORVO_TEXT(kTekstiHeitto1, "First roll"),
        ZORVO_TEXT(kTekstiHeitto2, "Second roll"),
        ZORVO_TEXT(kTekstiHeitto3, "Third roll"),
        ZORVO_TEXT(kTekstiValitsePidettavat, "Choose which you hold"),
        ZORVO_TEXT(kTekstiValitseMihinSijoitat, "Choose the play"),
        ZORVO_TEXT(kTekstiPeliLoppui, "The Game is over."),
        ZORVO_TEXT(kTekstiVoitti, "won"),
        ZORVO_TEXT(kTekstiOnnittelut, "Congratulations"),
        ZORVO_TEXT(kTekstiVaaraPaikka, "You cannot put it there, choose another place!"),
        ZORVO_TEXT(kTekstiHeitaEnsin, "Roll your dice first!"),
        ZORVO_TEXT(kTekstiPidossa, "Hold"),
        ZORVO_TEXT(kTekstiMilloinTulosKirjattu, "Date of the score"),
        ZORVO_TEXT(kTekstiNoppienLukkojenNappainoikotiet, "Shortcut to Hold Dice"),
        ZORVO_TEXT(kTekstiAnnapelaajalle, "Give a new name for "),
        ZORVO_TEXT(kTekstiUusiNimi, " uusi nimi:"),
        ZORVO_TEXT(kTekstiMacintoshpelaa, "Macintosh plays"),
        ZORVO_TEXT(kTekstiTasapeli, "Tie"),
        ZORVO_TEXT(kIkkunaTulokset, "Score"),
        ZORVO_TEXT(kAnnaPelaajalleNimi, "The Name of the Player:"),
        ZORVO_TEXT(kOhjeTiedostonNimi, "Help.pdf"),
        ZORVO_TEXT(kOhjetiedostoEiKaytettavissa, "Ohjetiedostoa ei ole käytettävissä"),
        ZORVO_TEXT(kpainKeskeyta, "painKeskeytaFi.bmp"),
        ZORVO_TEXT(kCaptionCancel, "Cansel"),
        ZORVO_TEXT(kKieliversio, "Fi"),
        ZORVO_TEXT(kTekstiAsetuksetSivuun, "Zorvo could not read its settings file (%1). The file was kept as %2, and the game starts with the default settings."),
        ZORVO_TEXT(kTekstiAsetuksetTuntematon, "nothing in it is a Zorvo setting"),
        ZORVO_TEXT(kTekstiAsetuksetEiSivuun, "Zorvo could not read its settings file %1 (%2) and could not move it aside (%3). The game starts with the default settings and will not save over that file."),
        ZORVO_TEXT(kTekstiAsetuksetTiella, "Zorvo did not save its settings: the unreadable settings file %1 is still in the way (%2)."),
        ZORVO_TEXT(kTekstiAsetuksetEiTallennettu, "Zorvo could not save its settings to %1: %2."),
        ZORVO_TEXT(kTekstiAsetuksetMerkisto, "Some text in Zorvo's settings file %1 is not in UTF-8 and could not be read; it shows as \uFFFD. A copy of the file as it was is kept as %2. The game goes on with what could be read."),
        ZORVO_TEXT(kTekstiAsetuksetMerkistoEiKopiota, "Some text in Zorvo's settings file %1 is not in UTF-8 and could not be read; it shows as \uFFFD. No copy of the file could be kept (%2), so the game will not save over it. The game goes on with what could be read."),
        ZORVO_TEXT(kTekstiAsetuksetKopioPuuttuu, "Zorvo did not save its settings: no copy could be kept of %1, which holds text that is not in UTF-8 (%2)."),
        ZORVO_TEXT(kTekstiZorvoJoKaynnissa, "Zorvo is already running but did not come to the front. This copy closes so that the running game keeps its settings and high scores. If no Zorvo is running, remove %1 and start the game again."),
        ZORVO_TEXT(kTekstiZorvoEiVastaa, "Zorvo is already running but did not come to the front: it may be busy, or stopped. This copy closes so that the running game keeps its settings and high scores. Wait a moment and start the game again; should it still not come, end the running Zorvo (with your desktop's task manager, say) and start the game again."),
    };
    return texts;
}

#undef ZORVO_TEXT

// kOtsiPari gives the key Module1.kOtsiPari.
QString Key(const TextCase& text)
{
    return QStringLiteral("Module1.") + QString::fromUtf8(text.name);
}

// Sorting keeps repeats, so two lists compare equal only when they hold the same keys the same
// number of times.
QStringList SortedKeys(QStringList keys)
{
    keys.sort();
    return keys;
}

QStringList AllKeys()
{
    QStringList keys;
    for (const TextCase& text : AllTexts())
        keys.append(Key(text));
    return SortedKeys(keys);
}

// Texts are compared as UTF-8 std::string so they meet the UTF-8 literals of the list above
// directly.
std::string Utf8(const QString& text)
{
    return text.toStdString();
}

class TextTable : public ::testing::Test {
protected:
    // Restores the user language, turns tables back on and drops any table a test installed, so
    // each test starts from the shipped tables.
    void TearDown() override
    {
        fw::testing::SetUserLanguage(QString());
        fw::testing::SetTextTablesAvailable(true);
        fw::testing::ResetTextTables();
    }
};

TEST_F(TextTable, WithoutTablesEveryTextIsItsStoredDefault)
{
    // There are 71 texts and 71 distinct keys, so no two names share a key.
    ASSERT_EQ(AllTexts().size(), 71u);
    const QStringList keys = AllKeys();
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), 71);
    // With the tables off, neither a Finnish user language nor an explicit English request reaches
    // any table.
    fw::testing::SetTextTablesAvailable(false);
    fw::testing::SetUserLanguage(QStringLiteral("fi"));
    for (const TextCase& text : AllTexts()) {
        SCOPED_TRACE(text.name);
        EXPECT_EQ(Utf8(text.function(QString())), text.storedDefault);
        EXPECT_EQ(Utf8(text.function(QStringLiteral("en"))), text.storedDefault);
    }
}

TEST_F(TextTable, EachTextReadsItsOwnKeyInTheLanguageAsked)
{
    // A language of its own, so the language argument must reach the lookup unchanged.
    QByteArray table;
    // Each key maps to its own name in angle brackets, such as Module1.kOtsiPari to <kOtsiPari>,
    // so a function reading a wrong key shows at once.
    for (const TextCase& text : AllTexts())
        table += Key(text).toUtf8() + "\t<" + text.name + ">\n";
    fw::testing::SetTextTable(QStringLiteral("zz"), table);
    for (const TextCase& text : AllTexts()) {
        SCOPED_TRACE(text.name);
        const std::string marker = std::string("<") + text.name + ">";
        EXPECT_EQ(Utf8(text.function(QStringLiteral("zz"))), marker);
        // English must give something else, proving the result comes from the zz table and not
        // from every language.
        EXPECT_NE(Utf8(text.function(QStringLiteral("en"))), marker);
    }
}

TEST_F(TextTable, ShippedTablesHoldExactlyTheProgramsKeys)
{
    // Both shipped tables, en and fi, must hold exactly the program's keys and give a non-empty
    // text for each.
    for (const char* language : {"en", "fi"}) {
        SCOPED_TRACE(language);
        const QString code = QString::fromLatin1(language);
        // Sorted lists with repeats kept: a missing, unknown or doubled key all show here.
        EXPECT_EQ(SortedKeys(fw::testing::TextTableKeys(code)), AllKeys());
        for (const TextCase& text : AllTexts()) {
            SCOPED_TRACE(text.name);
            EXPECT_FALSE(text.function(code).isEmpty());
        }
    }
}

TEST_F(TextTable, EnglishTableKeepsTheEnglishDefaultsAndMendsTheRest)
{
    // These are the only texts whose English table entry differs from the stored default; every
    // other text must read back its stored default unchanged in English.
    const struct { TextFunction function; const char* english; } mended[] = {
        {&Module1::kKieliversio, "En"},
        {&Module1::kpainKeskeyta, "painKeskeytaEn.bmp"},
        {&Module1::kCaptionCancel, "Cancel"},
        {&Module1::kTekstiMacintoshpelaa, "Computer plays"},
        {&Module1::kTekstiUusiNimi, ":"},
        {&Module1::kOhjetiedostoEiKaytettavissa, "The help document is not available"},
    };
    for (const TextCase& text : AllTexts()) {
        SCOPED_TRACE(text.name);
        // The lookup is by function pointer, so a text not in the mended list expects its stored
        // default.
        const auto fix = std::find_if(std::begin(mended), std::end(mended),
                                      [&](const auto& m) { return m.function == text.function; });
        const std::string expected = fix == std::end(mended) ? text.storedDefault : fix->english;
        EXPECT_EQ(Utf8(text.function(QStringLiteral("en"))), expected);
    }
}

TEST_F(TextTable, FinnishTableSpotChecks)
{
    // kTekstiUusiNimi, kpainKeskeyta and kKieliversio read the same as their stored defaults in
    // Finnish, unlike in English.
    const struct { TextFunction function; const char* finnish; } cases[] = {
        {&Module1::kOtsiYkkoset, "Ykköset"},
        {&Module1::kOtsiMokki, "Mökki"},
        {&Module1::kOtsiYhteensa, "Yhteensä"},
        {&Module1::kMenuFile, "Tiedosto"},
        {&Module1::kMenuAbout, "Tietoja Zorvosta\u2026"},
        {&Module1::kTekstiAnnapelaajalle, "Anna pelaajalle "},
        {&Module1::kTekstiUusiNimi, " uusi nimi:"},
        {&Module1::kOhjeTiedostonNimi, "Ohje.pdf"},
        {&Module1::kpainKeskeyta, "painKeskeytaFi.bmp"},
        {&Module1::kKieliversio, "Fi"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.finnish);
        EXPECT_EQ(Utf8(c.function(QStringLiteral("fi"))), c.finnish);
    }
}

TEST_F(TextTable, EveryTableKeepsTheMarkersThatTheProgramFillsIn)
{
    // A marker lost in a table would leave the player without the file name or the reason.
    const QRegularExpression marker(QStringLiteral("%[1-9]"));
    // Collects the %1 to %9 markers of a text, sorted. A translation may move %2 before %1, but
    // may not drop, add or repeat one.
    const auto markers = [&](const QString& text) {
        QStringList found;
        for (auto it = marker.globalMatch(text); it.hasNext();)
            found << it.next().captured();
        found.sort();
        return found;
    };
    for (const TextCase& text : AllTexts()) {
        SCOPED_TRACE(text.name);
        // The markers of the stored default are the ones the program fills in, and each table's
        // text must hold the same ones.
        const QStringList expected = markers(QString::fromUtf8(text.storedDefault));
        for (const char* language : {"en", "fi"}) {
            SCOPED_TRACE(language);
            EXPECT_EQ(markers(text.function(QString::fromLatin1(language))), expected);
        }
    }
}

TEST_F(TextTable, UserLanguagePicksTheTableAndUnknownOnesReadEnglish)
{
    // Only the language part of the user's language picks a table, in any letter case. fi_FI and
    // FI read Finnish, while sv_FI, C, de and ../fi fall back to English.
    const struct { const char* userLanguage; const char* ones; const char* code; } cases[] = {
        {"fi", "Ykköset", "Fi"}, {"fi_FI", "Ykköset", "Fi"}, {"FI", "Ykköset", "Fi"},
        {"en", "Ones", "En"},    {"en_GB", "Ones", "En"},    {"de", "Ones", "En"},
        {"C", "Ones", "En"},     {"../fi", "Ones", "En"},    {"sv_FI", "Ones", "En"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.userLanguage);
        fw::testing::SetUserLanguage(QString::fromLatin1(c.userLanguage));
        EXPECT_EQ(Utf8(Module1::kOtsiYkkoset()), c.ones);
        // kKieliversio shows which table answered, Fi or En.
        EXPECT_EQ(Utf8(Module1::kKieliversio()), c.code);
    }
}

TEST_F(TextTable, ExplicitLanguageWinsOverTheUsersLanguage)
{
    fw::testing::SetUserLanguage(QStringLiteral("fi"));
    // With no argument, the user's language picks the table.
    EXPECT_EQ(Module1::kOtsiPari(), QStringLiteral("Pari"));
    // An explicit en or de wins over the Finnish user language; de, having no table, reads
    // English.
    EXPECT_EQ(Module1::kOtsiPari(QStringLiteral("en")), QStringLiteral("Pair"));
    EXPECT_EQ(Module1::kOtsiPari(QStringLiteral("de")), QStringLiteral("Pair"));
    fw::testing::SetUserLanguage(QStringLiteral("en"));
    // An explicit fi likewise wins over an English user language.
    EXPECT_EQ(Module1::kOtsiPari(QStringLiteral("fi")), QStringLiteral("Pari"));
}

TEST_F(TextTable, PartialTableGivesStoredDefaultsForItsMissingKeys)
{
    // Installs a Finnish table holding only kOtsiPari.
    fw::testing::SetTextTable(QStringLiteral("fi"), "Module1.kOtsiPari\tPari!\n");
    EXPECT_EQ(Module1::kOtsiPari(QStringLiteral("fi")), QStringLiteral("Pari!"));
    // The stored default, not the English table's text.
    EXPECT_EQ(Module1::kKieliversio(QStringLiteral("fi")), QStringLiteral("Fi"));
    EXPECT_EQ(Module1::kCaptionCancel(QStringLiteral("fi")), QStringLiteral("Cansel"));
    // The English table is untouched by this and still gives En.
    EXPECT_EQ(Module1::kKieliversio(QStringLiteral("en")), QStringLiteral("En"));

    // A language without a table reads the English one, defaults included.
    fw::testing::SetTextTable(QStringLiteral("en"), "Module1.kOtsiPari\tPair!\n");
    EXPECT_EQ(Module1::kOtsiPari(QStringLiteral("de")), QStringLiteral("Pair!"));
    // de reads the installed English table, which lacks kKieliversio, so the stored default Fi
    // shows rather than the shipped En.
    EXPECT_EQ(Module1::kKieliversio(QStringLiteral("de")), QStringLiteral("Fi"));
}

TEST_F(TextTable, TextsFollowTheTableOnEveryRead)
{
    fw::testing::SetTextTable(QStringLiteral("fi"), "Module1.kTekstiPidossa\tPidossa\n");
    EXPECT_EQ(Module1::kTekstiPidossa(QStringLiteral("fi")), QStringLiteral("Pidossa"));
    // Replacing the table changes the very next read, so texts are not kept from an earlier call.
    fw::testing::SetTextTable(QStringLiteral("fi"), "Module1.kTekstiPidossa\tLukittu\n");
    EXPECT_EQ(Module1::kTekstiPidossa(QStringLiteral("fi")), QStringLiteral("Lukittu"));
    // Turning tables off falls back to the stored default Hold.
    fw::testing::SetTextTablesAvailable(false);
    EXPECT_EQ(Module1::kTekstiPidossa(QStringLiteral("fi")), QStringLiteral("Hold"));
}

TEST_F(TextTable, MalformedLinesAreSkippedAndTextsKeepTheirBlanks)
{
    // One table covers each kind of line. A byte-order mark before the first key is dropped. A #
    // comment, an empty line, a line without a TAB and a line with an empty key are skipped. A CR
    // before the LF is dropped while blanks stay, and an invalid byte reads as U+FFFD. Only the
    // first TAB splits key from text, an empty text counts, and a last line with neither LF nor
    // TAB is skipped.
    const QByteArray table = "\xEF\xBB\xBFModule1.kOtsiPari\tfirst line after a byte-order mark\n"
                             "# Module1.kOtsiBonus\ta comment\n"
                             "\n"
                             "Module1.kOtsiSattuma without a tab\n"
                             "\tno key\n"
                             "Module1.kOtsiMokki\t  blanks kept  \r\n"
                             "Module1.kOtsiZorvo\tbroken \xFF byte\n"
                             "Module1.kOtsiYhteensa\ttab\tinside\n"
                             "Module1.kOtsiKolmiluku\t\n"
                             "Module1.kOtsiNeliluku";
    fw::testing::SetTextTable(QStringLiteral("fi"), table);
    const QString fi = QStringLiteral("fi");
    EXPECT_EQ(Module1::kOtsiPari(fi), QStringLiteral("first line after a byte-order mark"));
    // The commented-out key keeps its stored default.
    EXPECT_EQ(Module1::kOtsiBonus(fi), QStringLiteral("Bonus"));
    EXPECT_EQ(Module1::kOtsiSattuma(fi), QStringLiteral("Chance"));
    EXPECT_EQ(Module1::kOtsiMokki(fi), QStringLiteral("  blanks kept  "));
    EXPECT_EQ(Module1::kOtsiZorvo(fi), QStringLiteral("broken \uFFFD byte"));
    EXPECT_EQ(Module1::kOtsiYhteensa(fi), QStringLiteral("tab\tinside"));
    // An empty text is a text: the table has it, so the default does not show.
    EXPECT_EQ(Module1::kOtsiKolmiluku(fi), QString());
    EXPECT_EQ(Module1::kOtsiNeliluku(fi), QStringLiteral("Four of a Kind"));
    // Only the five valid lines give keys, in the order of the table.
    EXPECT_EQ(fw::testing::TextTableKeys(fi),
              QStringList({"Module1.kOtsiPari", "Module1.kOtsiMokki", "Module1.kOtsiZorvo",
                           "Module1.kOtsiYhteensa", "Module1.kOtsiKolmiluku"}));
}

} // namespace
