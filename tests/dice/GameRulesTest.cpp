/*
 * Unit tests for the helpers behind the game text, fed texts directly without any window.
 * GameStateText reads and builds the state text, whose character at index 1 is the throw count and
 * at index 4 the player digit. TurnPrompt turns that text into the prompt line. ResultAnnouncement
 * words the end of the game from the column totals.
 */
#include "dice/GameStateText.h"
#include "dice/ResultAnnouncement.h"
#include "dice/TurnPrompt.h"
#include "support/Text.h"

#include <QString>

#include <gtest/gtest.h>

#include <array>
#include <optional>

// Only the positions matter: "x1yz2w" reads a throw count of 1 and player 2. A non-digit or
// missing character reads as 0, and only ASCII digits count. currentColumn gives the player digit
// only for 1 to 4, so «9»«9» and «0»«0» give no column.
TEST(GameStateText, DigitsAreReadLenientlyByPosition)
{
    const struct {
        const char* state;
        qint64 throwCount;
        qint64 player;
        std::optional<qint64> column;
    } cases[] = {
        {"«0»«1»", 0, 1, 1},
        {"«2»«3»", 2, 3, 3},
        {"«3»«4»", 3, 4, 4},
        {"«4»«1»", 4, 1, 1},
        {"«6»«2»", 6, 2, 2},
        {"«9»«9»", 9, 9, std::nullopt},
        {"«0»«0»", 0, 0, std::nullopt},
        {"«x»«1»", 0, 1, 1},
        {"«0»«x»", 0, 0, std::nullopt},
        {"«-»«+»", 0, 0, std::nullopt},
        {"«１»«２»", 0, 0, std::nullopt}, // only ASCII digits count
        {"x1yz2w", 1, 2, 2},              // the brackets are never checked
        {"«3", 3, 0, std::nullopt},
        {"«", 0, 0, std::nullopt},
        {"", 0, 0, std::nullopt},
        {"«2»«3»trailing", 2, 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        const QString state = u(c.state);
        EXPECT_EQ(GameStateText::throwCount(state), c.throwCount);
        EXPECT_EQ(GameStateText::playerDigit(state), c.player);
        EXPECT_EQ(GameStateText::currentColumn(state), c.column);
    }
}

TEST(GameStateText, BuildsTexts)
{
    // newGame is six characters with throw count 0 and player 1; make(kGameOver, 1) shows that
    // kGameOver is written as digit 4.
    EXPECT_EQ(GameStateText::newGame(), u("«0»«1»"));
    EXPECT_EQ(GameStateText::newGame().size(), 6);
    EXPECT_EQ(GameStateText::make(GameStateText::kGameOver, 1), u("«4»«1»"));
    EXPECT_EQ(GameStateText::make(2, 3), u("«2»«3»"));

    // afterRoll writes the old count plus one at index 1 and keeps everything from index 2 on
    // unchanged. "«x»«2»" gives 1 because x reads as 0, and an empty text gives just "«1".
    const struct { const char* before; const char* after; } rolls[] = {
        {"«0»«3»", "«1»«3»"},
        {"«2»«4»", "«3»«4»"},
        {"«x»«2»", "«1»«2»"},      // a non-digit count reads as 0
        {"«1»«x»junk", "«2»«x»junk"}, // the player part is kept as it stands
        {"", "«1"}, // nothing of the player part to keep
    };
    for (const auto& r : rolls) {
        SCOPED_TRACE(r.before);
        EXPECT_EQ(GameStateText::afterRoll(u(r.before)), u(r.after));
    }
}

// The prompt is the name part ("name   —   " for players 1 to 4, nothing otherwise) followed by
// the text for the throw count. Count 0 adds heitto1 and a period; 1 and 2 add the hold hint, a
// carriage return and the next roll; 3 adds the choice text without a period; 6 adds nothing.
// Count 4 replaces the whole line with the game-over text, whatever the player digit.
TEST(TurnPrompt, FollowsTheStateTable)
{
    const TurnPrompt::Texts texts{u("First roll"), u("Second roll"), u("Third roll"),
                                  u("Choose which you hold"), u("Choose the play")};
    const std::array<QString, 4> names{u("Anna"), u("Bert"), u("Cilla"), u("Dan")};
    const QString gameOver = u("The Game is over. Anna won. Congratulations!");

    const struct { const char* state; const char* prompt; } cases[] = {
        {"«0»«1»", "Anna   —   First roll."},
        {"«1»«2»", "Bert   —   Choose which you hold.\rSecond roll."},
        {"«2»«3»", "Cilla   —   Choose which you hold.\rThird roll."},
        {"«3»«4»", "Dan   —   Choose the play"},
        {"«6»«2»", "Bert   —   "},
        {"«0»«0»", "First roll."},
        {"«0»«x»", "First roll."},
        {"«x»«1»", "Anna   —   First roll."},
        {"", "First roll."},
        {"«4»«1»", "The Game is over. Anna won. Congratulations!"},
        {"«4»«3»", "The Game is over. Anna won. Congratulations!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        EXPECT_EQ(TurnPrompt::line(u(c.state), texts, names, gameOver), u(c.prompt));
    }
}

TEST(TurnPrompt, FirstPromptMatchesTheNewGameState)
{
    const TurnPrompt::Texts texts{u("First roll"), u("b"), u("c"), u("d"), u("e")};
    const std::array<QString, 4> names{u("Player 1"), u("Player 2"), u("Player 3"), u("Player 4")};
    // Ties the first prompt to newGame: player 1's name part, the first-roll text and a period. A
    // player number past four gives no name part.
    EXPECT_EQ(TurnPrompt::namePart(1, names) + texts.heitto1 + u("."),
              TurnPrompt::line(GameStateText::newGame(), texts, names, QString()));
    EXPECT_EQ(TurnPrompt::namePart(5, names), QString());
}

// The message is the intro, then either the single top scorer with the win word or the tie word
// with every player sharing the top total, then the congratulation and "!". Three or more tied
// names are joined by commas, two by " ja ". Totals are read as their leading whole number:
// "200.9" and "  200x" both read 200 and tie, "abc" and "" read 0, and "201.5" ties with "201".
TEST(ResultAnnouncement, NamesTheWinnerOrTheTie)
{
    const ResultAnnouncement::Texts texts{u("The Game is over."), u("won"), u("Tie"),
                                          u("Congratulations")};
    const std::array<QString, 4> names{u("Player 1"), u("Player 2"), u("Player 3"), u("Player 4")};
    const struct {
        const char* label;
        std::array<const char*, 4> totals;
        const char* message;
    } cases[] = {
        {"player 1 wins", {"250", "180", "0", "0"}, "The Game is over. Player 1 won. Congratulations!"},
        {"player 2 wins", {"200", "201", "0", "0"}, "The Game is over. Player 2 won. Congratulations!"},
        {"player 3 wins", {"212", "198", "240", "175"},
         "The Game is over. Player 3 won. Congratulations!"},
        {"player 4 wins", {"212", "198", "240", "241"},
         "The Game is over. Player 4 won. Congratulations!"},
        {"one player", {"150", "0", "0", "0"}, "The Game is over. Player 1 won. Congratulations!"},
        {"four-way tie", {"230", "230", "230", "230"},
         "The Game is over. Tie: Player 1, Player 2, Player 3, Player 4. Congratulations!"},
        {"three-way tie 1 3 4", {"250", "180", "250", "250"},
         "The Game is over. Tie: Player 1, Player 3, Player 4. Congratulations!"},
        {"three-way tie of three players", {"210", "210", "210", "0"},
         "The Game is over. Tie: Player 1, Player 2, Player 3. Congratulations!"},
        {"two-way tie of two players", {"200", "200", "0", "0"},
         "The Game is over. Tie: Player 1 ja Player 2. Congratulations!"},
        {"two-way tie above an equal pair", {"190", "200", "200", "190"},
         "The Game is over. Tie: Player 2 ja Player 3. Congratulations!"},
        {"two-way tie of three players", {"180", "220", "220", "0"},
         "The Game is over. Tie: Player 2 ja Player 3. Congratulations!"},
        {"lenient totals tie", {"200.9", "  200x", "abc", ""},
         "The Game is over. Tie: Player 1 ja Player 2. Congratulations!"},
        {"winner with a fraction", {"180", "201.5", "201", "0"},
         "The Game is over. Tie: Player 2 ja Player 3. Congratulations!"},
        {"fraction on top", {"201.5", "200", "0", "0"},
         "The Game is over. Player 1 won. Congratulations!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const std::array<QString, 4> totals{u(c.totals[0]), u(c.totals[1]), u(c.totals[2]),
                                            u(c.totals[3])};
        EXPECT_EQ(ResultAnnouncement::build(totals, names, texts), u(c.message));
    }
}

// Captions and names go in as they stand: names containing ", " or " ja " are not altered. Two
// tied names are still joined by " ja " under these other captions.
TEST(ResultAnnouncement, UsesCaptionsAsTheyStand)
{
    const ResultAnnouncement::Texts texts{u("Peli loppui."), u("voitti"), u("Tasapeli"),
                                          u("Onnittelut")};
    const std::array<QString, 4> names{u("A, B"), u("C ja D"), u("E"), u("F")};
    const std::array<QString, 4> totals{u("99"), u("99"), u("0"), u("0")};
    EXPECT_EQ(ResultAnnouncement::build(totals, names, texts),
              u("Peli loppui. Tasapeli: A, B ja C ja D. Onnittelut!"));
}
