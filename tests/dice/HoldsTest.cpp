/*
 * Drives the five dice holds through every path a player has: clicking the die, clicking its check
 * box indicator, and pressing one of its two hold labels, where labels k and k + 5 belong to die
 * k. Each check compares a HoldView of the box, its enabled state, both label texts and the die's
 * pressed look, so the rules show up together. Die and box clicks act only once the dice are
 * rolled, while labels act even on a disabled box. Placements and new games clear the holds
 * without resetting the pressed look.
 */
#include "dice/GameFixture.h"

#include "dice/UndoStore.h"
#include "framework/Label.h"
#include "framework/TestingWidgets.h"
#include "ui/Menu.h"

#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <functional>

namespace {
const QString kHold = QStringLiteral("Hold");
} // namespace

class HoldsTest : public GameFixture {
protected:
    void clickDie(int i) { QTest::mouseClick(fw::testing::ButtonOf(*dice().noppa[i]), Qt::LeftButton); }

    // Clicks the centre of the indicator rectangle the widget's style reports, so the click lands
    // on the box itself whatever the style draws.
    void clickBox(int i)
    {
        QCheckBox* box = dice().Lukko[i]->Box();
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        QTest::mouseClick(box, Qt::LeftButton, {}, indicator.center());
    }

    /// A press on hold label k and a release wherever `release` says, also outside the label.
    void clickLabel(int k, QPoint release = QPoint(5, 5))
    {
        QWidget* label = fw::testing::WidgetOf(*dice().Lukkoteksti[k]);
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(label, Qt::LeftButton, {}, release);
    }

    // A held die shows kHold on both labels; a released one shows empty labels.
    static HoldView held(bool enabled, bool pressed) { return {true, enabled, kHold, kHold, pressed}; }
    static HoldView released(bool enabled, bool pressed) { return {false, enabled, {}, {}, pressed}; }
};

TEST_F(HoldsTest, EachPathChangesTheHoldAsItsRuleSays)
{
    // A label press holds its die even before the roll, and even when the release lands outside
    // the label. Pressing both labels of a die toggles the hold twice, and a label press after a
    // die click releases the hold but keeps the pressed look.
    const struct {
        const char* path;
        bool rolled;
        std::function<void()> act;
        HoldView expected;
    } cases[] = {
        {"die click before the roll", false, [this] { clickDie(2); }, released(false, false)},
        {"die click after the roll", true, [this] { clickDie(2); }, held(true, true)},
        {"die clicked twice", true, [this] { clickDie(2); clickDie(2); }, released(true, false)},
        {"box click before the roll", false, [this] { clickBox(2); }, released(false, false)},
        {"box click after the roll", true, [this] { clickBox(2); }, held(true, false)},
        {"black label before the roll", false, [this] { clickLabel(2); }, held(false, false)},
        {"white label after the roll", true, [this] { clickLabel(7); }, held(true, false)},
        {"release outside the label", false, [this] { clickLabel(7, QPoint(-40, 300)); },
         held(false, false)},
        {"both labels of the die", true, [this] { clickLabel(2); clickLabel(7); }, released(true, false)},
        {"label after a die click", true, [this] { clickDie(2); clickLabel(2); }, released(true, true)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        StartProgram();
        if (c.rolled)
            rollFaces({1, 2, 3, 4, 5});
        c.act();
        EXPECT_EQ(hold(2), c.expected);
        // The four other dice must stay released, and are enabled only when a roll has happened.
        for (const int other : {0, 1, 3, 4})
            EXPECT_EQ(hold(other), released(c.rolled, false));
        NextCase();
    }
}

// Die 4, held by a click, keeps its pressed look after the placement, while die 1, held by its
// label, simply loses its hold. Every box caption becomes a single space.
TEST_F(HoldsTest, APlacementClearsAndDisablesTheHoldsButNotThePressedLook)
{
    StartProgram();
    rollFaces({1, 2, 3, 4, 5});
    clickDie(4);
    clickLabel(1);
    place(15);

    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(hold(i), released(false, i == 4));
        EXPECT_EQ(dice().Lukko[i]->Caption(), QStringLiteral(" "));
    }

    // The next player's first roll rolls die 4 although it still looks pressed.
    rollFaces({6, 6, 6, 6, 6});
    // The next roll rolls die 4 despite its pressed look.
    EXPECT_EQ(faces()[4], 6);
    EXPECT_EQ(hold(4), released(true, true));
    // A click now holds it and keeps it pressed: look and hold agree again.
    clickDie(4);
    EXPECT_EQ(hold(4), held(true, true));
}

TEST_F(HoldsTest, ARefusedPlacementLeavesTheHoldsAlone)
{
    StartProgram();
    rollFaces({1, 2, 3, 4, 5});
    clickDie(0);
    // Row 7 is one of the two rows fillAllBut also skips; the placement is refused, so the holds
    // stay as they were.
    place(7);
    EXPECT_EQ(hold(0), held(true, true));
    EXPECT_EQ(hold(1), released(true, false));
}

TEST_F(HoldsTest, NewGameClearsAndDisablesTheHolds)
{
    StartProgram();
    rollFaces({1, 2, 3, 4, 5});
    clickDie(3);
    clickLabel(0);
    // Choosing FileNew clears and disables the holds like a placement does, again leaving die 3
    // looking pressed.
    app().Choose(Menu::Item(QStringLiteral("FileNew")));
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(hold(i), released(false, i == 3));
    }
}

TEST_F(HoldsTest, AfterGameOverOnlyTheLabelsChangeHolds)
{
    // With one player and every row but 15 already filled, a single placement ends the game.
    // Afterwards die and box clicks change nothing, but label 6, the second label of die 1, still
    // holds it.
    StartProgram();
    choosePlayers(1);
    fillAllBut(1, 15);
    rollFaces({1, 2, 3, 4, 5});
    place(15);
    ASSERT_EQ(state(), QStringLiteral("«4»«1»"));

    clickDie(1);
    clickBox(1);
    EXPECT_EQ(hold(1), released(false, false));
    clickLabel(6);
    EXPECT_EQ(hold(1), held(false, false));
}
