/*
 * Runs the whole program and checks what follows each write of the game state text. Both prompt
 * labels are rewritten, and app().mikapalsta follows a player digit of 1 to 4. The game-over text
 * announces the result and hands one entry per player to app().tuloslista. The tests also check
 * that a malformed text never breaks rolling, placing or undoing, and play a full two-player game
 * to its end.
 */
#include "dice/GameFixture.h"

#include "dice/UndoStore.h"
#include "framework/Label.h"
#include "support/Text.h"
#include "ui/Menu.h"

#include <QStringList>

class GameStateObserverTest : public GameFixture {
protected:
    /// The "total<TAB>name" part of each high-score entry, sorted: where an entry stands in the
    /// list is the high-score list's own business.
    QStringList handedOver()
    {
        QStringList lines;
        for (const QString& entry : app().tuloslista)
            lines << entry.section(QLatin1Char('\t'), 0, 1);
        lines.sort();
        return lines;
    }

    void setTotals(const std::array<const char*, 4>& totals)
    {
        // Row 17 is the total row; columns 1 to 4 belong to the players, and column 0 holds the
        // titles.
        for (int column = 1; column <= 4; ++column)
            card().ListBox1->SetCell(17, column, QString::fromLatin1(totals[column - 1]));
    }
};

TEST_F(GameStateObserverTest, EveryWriteOfTheTextRewritesBothPromptLabelsAndTheCurrentColumn)
{
    StartProgram();
    const struct {
        const char* state;
        const char* prompt;
        qint64 column; // 0: keeps the column it had (3)
    } cases[] = {
        {"«0»«1»", "Player 1   —   First roll.", 1},
        {"«1»«2»", "Player 2   —   Choose which you hold.\rSecond roll.", 2},
        {"«2»«3»", "Player 3   —   Choose which you hold.\rThird roll.", 3},
        {"«3»«4»", "Player 4   —   Choose the play", 4},
        {"«6»«2»", "Player 2   —   ", 2},
        {"«x»«1»", "Player 1   —   First roll.", 1},
        {"«0»«0»", "First roll.", 0},
        {"«0»«x»", "First roll.", 0},
        {"«1»«9»", "Choose which you hold.\rSecond roll.", 0},
        {"", "First roll.", 0},
        {"«", "First roll.", 0},
        {"«3", "Choose the play", 0},
        {"««««««««««««««««««««««««««««««««««", "First roll.", 0},
        {"\n\r\t", "First roll.", 0},
        {"«2»«3»tail", "Player 3   —   Choose which you hold.\rThird roll.", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        // mikapalsta is set to 3 before each write, so a case whose player digit is not 1 to 4
        // shows that the column is left as it was.
        app().mikapalsta = 3;
        dice().status->SetText(u(c.state));
        EXPECT_EQ(prompt(), u(c.prompt));
        EXPECT_EQ(app().mikapalsta, c.column == 0 ? 3 : c.column);
    }
    // No text in the table is a game-over state, so nothing has been handed to the high-score
    // list.
    EXPECT_TRUE(app().tuloslista.isEmpty());
}

TEST_F(GameStateObserverTest, AMalformedTextNeverBreaksARollAPlacementOrAnUndo)
{
    // Each text is written before a roll, a placement in row 15, an undo, the placement again and
    // another roll. The check is that the score card's title cells are still in place afterwards.
    const char* const texts[] = {"", "«", "«3", "«0»«0»", "«2»«9»", "«x»«y»", "abcdefghij", "«9»«1»"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        StartProgram();
        dice().status->SetText(u(text));
        rollFaces({1, 2, 3, 4, 5});
        place(15);
        app().Choose(Menu::Item(QStringLiteral("EditUndo")));
        place(15);
        rollFaces({1, 2, 3, 4, 5});
        // The score card's titles and the other cells stay where they were.
        EXPECT_EQ(cell(0, 0), QStringLiteral("Ones"));
        EXPECT_EQ(cell(17, 0), QStringLiteral("Total Score"));
        NextCase();
    }
}

TEST_F(GameStateObserverTest, AfterARenameTheLabelsKeepTheOldNameUntilTheNextWrite)
{
    StartProgram();
    // The rename alone does not rewrite the prompt; the roll's write of the state text brings in
    // the new name.
    card().vaihdanimi(QStringLiteral("Anna"), 0);
    EXPECT_EQ(prompt(), QStringLiteral("Player 1   —   First roll."));
    rollFaces({1, 1, 1, 1, 1});
    EXPECT_EQ(prompt(), QStringLiteral("Anna   —   Choose which you hold.\rSecond roll."));
}

TEST_F(GameStateObserverTest, GameOverAnnouncesTheResultInTheLabelsAndHandsTheGameOverOnce)
{
    // For 1, 2 or 4 players, totals are written into row 17 and then the game-over state «4»«1» is
    // written. The labels then show the result, the current column returns to 1, and each playing
    // player's total and name reach the high-score list once.
    const struct {
        int players;
        std::array<const char*, 4> totals;
        const char* message;
        QStringList handedOver;
    } cases[] = {
        {4, {"212", "198", "240", "175"}, "The Game is over. Player 3 won. Congratulations!",
         {"240\tPlayer 3", "212\tPlayer 1", "198\tPlayer 2", "175\tPlayer 4"}},
        {4, {"230", "230", "230", "230"},
         "The Game is over. Tie: Player 1, Player 2, Player 3, Player 4. Congratulations!",
         {"230\tPlayer 1", "230\tPlayer 2", "230\tPlayer 3", "230\tPlayer 4"}},
        {4, {"250", "180", "250", "250"}, "The Game is over. Tie: Player 1, Player 3, Player 4. Congratulations!",
         {"250\tPlayer 1", "250\tPlayer 3", "250\tPlayer 4", "180\tPlayer 2"}},
        {2, {"200", "200", "0", "0"}, "The Game is over. Tie: Player 1 ja Player 2. Congratulations!",
         {"200\tPlayer 1", "200\tPlayer 2"}},
        {4, {"190", "200", "200", "190"}, "The Game is over. Tie: Player 2 ja Player 3. Congratulations!",
         {"200\tPlayer 2", "200\tPlayer 3", "190\tPlayer 1", "190\tPlayer 4"}},
        {1, {"150", "0", "0", "0"}, "The Game is over. Player 1 won. Congratulations!", {"150\tPlayer 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        StartProgram();
        choosePlayers(c.players);
        dice().status->SetText(QStringLiteral("«2»«3»"));
        setTotals(c.totals);

        dice().status->SetText(QStringLiteral("«4»«1»"));

        EXPECT_EQ(prompt(), QString::fromUtf8(c.message));
        EXPECT_EQ(app().mikapalsta, 1);
        QStringList expected = c.handedOver;
        expected.sort();
        EXPECT_EQ(handedOver(), expected);
        // Pressing the roll button now only shows the new-game button: nothing is handed over again.
        pressRoll();
        // After the extra roll press the list still holds exactly one entry per player.
        EXPECT_EQ(handedOver().size(), c.players);
        NextCase();
    }
}

TEST_F(GameStateObserverTest, AFullGamePlayedThroughPlacementsEndsWithTheWinnerOnce)
{
    StartProgram();
    card().vaihdanimi(QStringLiteral("Anna"), 0);
    card().vaihdanimi(QStringLiteral("Eero"), 1);
    // Anna and Eero each fill a column with fullColumn. Eero's last turn, 1,2,3,4,6 placed in row
    // 16, scores 0, so Eero ends with 352 − 50 = 302 against Anna's 352.
    std::vector<Turn> second = fullColumn();
    second.back().values = {1, 2, 3, 4, 6}; // no five of a kind for Eero: 0 instead of 50

    const std::vector<Turn> first = fullColumn();
    for (std::size_t turn = 0; turn < first.size(); ++turn) {
        SCOPED_TRACE(turn);
        // The state alternates «0»«1» before Anna's turn and «0»«2» before Eero's, and nothing is
        // handed over until the last placement.
        ASSERT_EQ(state(), QStringLiteral("«0»«1»"));
        playTurn(first[turn]);
        ASSERT_EQ(state(), QStringLiteral("«0»«2»"));
        EXPECT_EQ(prompt(), QStringLiteral("Eero   —   First roll."));
        ASSERT_TRUE(app().tuloslista.isEmpty());
        playTurn(second[turn]);
    }

    EXPECT_EQ(state(), QStringLiteral("«4»«1»"));
    // Row 6 holds the bonus 50 and row 7 the upper total 134, which is 84 plus 50.
    EXPECT_EQ(cell(6, 1), QStringLiteral("50"));
    EXPECT_EQ(cell(7, 1), QStringLiteral("134"));
    EXPECT_EQ(cell(17, 1), QString::number(kFullColumnTotal));
    EXPECT_EQ(cell(16, 2), QStringLiteral("0"));
    EXPECT_EQ(cell(17, 2), QString::number(kFullColumnTotal - 50));
    EXPECT_EQ(prompt(), QStringLiteral("The Game is over. Anna won. Congratulations!"));
    EXPECT_EQ(handedOver(), (QStringList{QStringLiteral("302\tEero"), QStringLiteral("352\tAnna")}));
    EXPECT_EQ(app().mikapalsta, 1);
    // Every hold box is disabled once the game is over.
    for (const fw::CheckBox* box : dice().Lukko)
        EXPECT_FALSE(box->Enabled());

    // After the end every placement asks for a roll, and the roll only offers a new game.
    place(16);
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_EQ(messages().back(), QStringLiteral("Roll your dice first!"));
    pressRoll();
    EXPECT_TRUE(dice().BevelButton3->Visible());
    EXPECT_EQ(app().tuloslista.size(), 2);
}
