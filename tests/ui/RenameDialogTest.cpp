/*
 * Drives the rename dialog, Window2, which a player button on the score card opens. The fixture
 * starts the program with the machine name "kone" and four players and makes it active. The
 * helpers click a player and wait for the dialog to come to the front, type or paste into the name
 * field, and reach the dialog's widgets. toBackground brings a plain widget to the front as
 * another program would, and settle runs a few event passes so that deferred activation work
 * finishes. The tests cover opening, Ok and Cancel, keyboard use, the computer box, the dialog
 * staying on screen as activation changes, a second start, quitting, play by the computer and
 * names pasted with control characters.
 */
#include "Front.h"

#include "support/ProgramFixture.h"
#include "support/Text.h"

#include "app/App.h"
#include "dice/Window1.h"
#include "framework/Random.h"
#include "framework/SingleCopy.h"
#include "framework/SystemInfo.h"
#include "framework/TextUtil.h"
#include "framework/TestingWidgets.h"
#include "scorecard/tulos.h"
#include "storage/tuloslistaikkuna.h"
#include "ui/AboutIkkuna.h"
#include "ui/Menu.h"
#include "ui/Window2.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <functional>

class RenameDialogTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        // The computer box fills the field from this name, so the expected "kone-3" and "kone-4"
        // depend on it; TearDown clears it again.
        fw::testing::SetMachineName(QStringLiteral("kone"));
        StartProgram();
        // The list index is the player count minus one, as with index 1 for two players and 0 for
        // one player below.
        dice().pelaajaluku->SetListIndex(3); // four players: every player button shows
        app().SetActive(true);
    }
    void TearDown() override
    {
        fw::testing::SetMachineName(QString());
        ProgramFixture::TearDown();
    }
    /// Clicks player button i of the score card and waits until the dialog is in front.
    Window2& clickPlayer(int i)
    {
        // BBpelaaja is indexed from zero, so i = 1 is the button labelled "Player 2".
        QWidget* button = fw::testing::WidgetOf(*card().BBpelaaja[i]);
        EXPECT_TRUE(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(Window2::exists());
        Window2& dialog = Window2::instance();
        EXPECT_TRUE(uitest::WaitUntilFront(dialog));
        return dialog;
    }
    static QLineEdit* field(Window2& dialog) { return fw::testing::EditOf(*dialog.EditField1); }
    static void type(Window2& dialog, const QString& text) { QTest::keyClicks(field(dialog), text); }
    /// Pastes the text into the name field as Ctrl+V does.
    static void paste(Window2& dialog, const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(field(dialog), Qt::Key_V, Qt::ControlModifier);
    }
    static QWidget* box(Window2& dialog) { return fw::testing::WidgetOf(*dialog.CheckBox1); }
    static QPushButton* ok(Window2& dialog) { return fw::testing::ButtonOf(*dialog.muutos[0]); }
    static QPushButton* cancel(Window2& dialog) { return fw::testing::ButtonOf(*dialog.muutos[1]); }
    static bool staysOnTop(const fw::Window& window)
    {
        const QWindow* native = fw::testing::FrameOf(window)->windowHandle();
        return native && native->flags().testFlag(Qt::WindowStaysOnTopHint);
    }
    /// Another program comes to the front.
    void toBackground()
    {
        otherProgram_.show();
        otherProgram_.activateWindow();
        // Up to 20 event passes give the window system time to activate the widget before the
        // check.
        for (int pass = 0; pass < 20 && QApplication::activeWindow() != &otherProgram_; ++pass)
            QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &otherProgram_);
        // Tells the program it has lost activation, as the platform would when another program
        // comes forward.
        app().SetActive(false);
    }
    /// Activation and the check that a window is left on screen run on the next passes.
    static void settle()
    {
        for (int pass = 0; pass < 10; ++pass)
            QCoreApplication::processEvents();
    }

private:
    QWidget otherProgram_;
};

TEST_F(RenameDialogTest, APlayerButtonOpensTheDialogForThatPlayerInPlaceOfTheDiceWindow)
{
    // Marks player 1 as the current player so the test can show that opening the dialog for player
    // 2 leaves that choice alone.
    card().BBpelaaja[0]->SetValue(true);
    Window2& dialog = clickPlayer(1);
    EXPECT_TRUE(dialog.Visible());
    EXPECT_EQ(dialog.Title(), QStringLiteral("Muuta pelaajan nimi"));
    EXPECT_EQ(dialog.Width(), 285);
    EXPECT_EQ(dialog.Height(), 161);
    EXPECT_TRUE(app().ikkuna2OnAuki);
    EXPECT_FALSE(dice().Visible());
    EXPECT_EQ(dialog.kukavaihdetaan, QStringLiteral("Player 2"));
    // kukanumerona counts from zero like the buttons, while kukavaihdetaan holds the label shown.
    EXPECT_EQ(dialog.kukanumerona, 1);
    // The right double quotation mark on both sides; the blanks come from the two texts.
    EXPECT_EQ(dialog.StaticText1->Text(), QStringLiteral("Give a new name for \u201DPlayer 2\u201D:"));
    EXPECT_EQ(dialog.EditField1->Text(), QString());
    EXPECT_FALSE(dialog.CheckBox1->Value());
    EXPECT_EQ(dialog.CheckBox1->Caption(), QStringLiteral("Computer plays"));
    EXPECT_EQ(dialog.muutos[0]->Caption(), QStringLiteral("Ok"));
    EXPECT_EQ(dialog.muutos[1]->Caption(), QStringLiteral("Cancel"));
    EXPECT_FALSE(dialog.muutos[0]->Enabled());
    EXPECT_TRUE(dialog.muutos[1]->Enabled());
    EXPECT_TRUE(field(dialog)->hasFocus()) << "typing goes to the name field";
    // Opening changes no game state: the current player's button stays pressed.
    EXPECT_TRUE(card().BBpelaaja[0]->Value());
    EXPECT_FALSE(card().BBpelaaja[1]->Value());
}

TEST_F(RenameDialogTest, OkIsEnabledExactlyWhileTheFieldHoldsText)
{
    Window2& dialog = clickPlayer(0);
    // Ok follows only whether the field is empty: one letter enables it, Backspace to empty
    // disables it, and two blanks enable it again with no trimming.
    type(dialog, QStringLiteral("A"));
    EXPECT_TRUE(dialog.muutos[0]->Enabled());
    QTest::keyClick(field(dialog), Qt::Key_Backspace);
    EXPECT_FALSE(dialog.muutos[0]->Enabled());
    type(dialog, QStringLiteral("  "));
    EXPECT_TRUE(dialog.muutos[0]->Enabled()) << "blanks are a name too";
}

TEST_F(RenameDialogTest, EnterPressesOkOnlyWhenItIsEnabledAndEscapePressesCancel)
{
    Window2& dialog = clickPlayer(0);
    QTest::keyClick(field(dialog), Qt::Key_Return);
    // A press shows as isDown on the button. With the field empty, Return leaves Ok unpressed.
    EXPECT_FALSE(ok(dialog)->isDown());
    type(dialog, QStringLiteral("Anna"));
    QTest::keyClick(field(dialog), Qt::Key_Return);
    EXPECT_TRUE(ok(dialog)->isDown()) << "Enter clicks Ok";
    EXPECT_FALSE(cancel(dialog)->isDown());
    QTest::keyClick(field(dialog), Qt::Key_Escape);
    EXPECT_TRUE(cancel(dialog)->isDown()) << "Escape clicks Cancel";
}

TEST_F(RenameDialogTest, OkRenamesThePlayerAndSetsTheComputerFlagFromTheBox)
{
    const struct {
        const char* trace;
        bool flagBefore;
        bool check;
        const char* typed;
        const char* name;
    } cases[] = {
        {"a typed name", false, false, "Anna", "Anna"},
        {"blanks kept as typed", false, false, "  ", "  "},
        {"handed to the computer", false, true, "", "kone-3"},
        {"unchecked box hands a computer player back", true, false, "Eero", "Eero"},
    };
    // Each case sets the computer flag before opening, then types, sets the box and pushes Ok. The
    // checked case types nothing and gets "kone-3", the machine name and the one-based player
    // number.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trace);
        app().konepelaaja[2] = c.flagBefore;
        Window2& dialog = clickPlayer(2);
        type(dialog, QString::fromUtf8(c.typed));
        dialog.CheckBox1->SetValue(c.check);
        dialog.muutos[0]->Push();
        EXPECT_FALSE(Window2::exists());
        EXPECT_FALSE(app().ikkuna2OnAuki);
        EXPECT_TRUE(dice().Visible());
        EXPECT_EQ(card().BBpelaaja[2]->Caption(), QString::fromUtf8(c.name));
        EXPECT_EQ(app().pelaajanimet[2], QString::fromUtf8(c.name));
        EXPECT_EQ(app().konepelaaja[2], c.check);
        // Deactivating and reactivating checks that Ok ends the dialog for good, with nothing
        // saved to restore it.
        app().SetActive(false);
        app().SetActive(true);
        EXPECT_FALSE(Window2::exists()) << "a dialog ended with Ok does not come back";
    }
}

TEST_F(RenameDialogTest, CancelChangesNothingAndBringsBackTheDiceWindow)
{
    // The flag is set to true first, so the test can show that Cancel leaves it true while the
    // typed name is dropped.
    app().konepelaaja[1] = true;
    Window2& dialog = clickPlayer(1);
    type(dialog, QStringLiteral("Nobody"));
    dialog.muutos[1]->Push();
    EXPECT_FALSE(Window2::exists());
    EXPECT_FALSE(app().ikkuna2OnAuki);
    EXPECT_TRUE(dice().Visible());
    EXPECT_EQ(card().BBpelaaja[1]->Caption(), QStringLiteral("Player 2"));
    // The name list stays empty for an unnamed player, even though the button shows the default
    // label.
    EXPECT_EQ(app().pelaajanimet[1], QString());
    EXPECT_TRUE(app().konepelaaja[1]);
}

TEST_F(RenameDialogTest, TheBoxFillsTheFieldWithTheMachineNameAndPlayerNumber)
{
    const struct {
        std::optional<qint64> version;
        const char* filled;
    } cases[] = {
        {0x1000, "kone-4"},
        {std::nullopt, "-4"}, // a system that cannot tell the computer's name
    };
    // The first case has a system version that gives the machine name. With no version the name
    // part is empty and only "-4" remains, for player 4.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filled);
        fw::testing::SetSystemVersion(c.version);
        Window2& dialog = clickPlayer(3);
        type(dialog, QStringLiteral("Typed"));
        dialog.CheckBox1->SetValue(true);
        // Checking the box replaces the typed text and disables the field, and Ok enables because
        // the field now holds text.
        EXPECT_EQ(dialog.EditField1->Text(), QString::fromUtf8(c.filled));
        EXPECT_FALSE(dialog.EditField1->Enabled());
        EXPECT_TRUE(dialog.muutos[0]->Enabled());

        dialog.CheckBox1->SetValue(false);
        EXPECT_EQ(dialog.EditField1->Text(), QString()) << "the typed name does not come back";
        EXPECT_TRUE(dialog.EditField1->Enabled());
        EXPECT_FALSE(dialog.muutos[0]->Enabled());
        // Cancel closes the dialog so that the next case opens a fresh one.
        dialog.muutos[1]->Push();
    }
}

TEST_F(RenameDialogTest, TabReachesEveryControlInTheOrderShownFieldCheckBoxCancelOk)
{
    Window2& dialog = clickPlayer(2);
    type(dialog, QStringLiteral("Anna")); // Ok is enabled: Tab stops on it too
    // Presses the key four times, once per control, recording the focus after each press; the
    // fourth press wraps back to where it started.
    const auto stops = [](Qt::Key key) {
        QStringList names;
        for (int step = 0; step < 4; ++step) {
            QTest::keyClick(QApplication::focusWidget(), key);
            names << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("nothing"));
        }
        return names.join(QLatin1Char(' ')).toStdString();
    };
    // The widgets' names: CheckBox1, then Cancel (muutos_1), then Ok (muutos_0).
    ASSERT_TRUE(field(dialog)->hasFocus());
    // Ok is in the chain only while enabled, which is why "Anna" was typed first.
    EXPECT_EQ(stops(Qt::Key_Tab), "CheckBox1 muutos_1 muutos_0 EditField1")
        << "field, check box, Cancel, Ok, and round again";
    EXPECT_EQ(stops(Qt::Key_Backtab), "muutos_0 muutos_1 CheckBox1 EditField1");
    EXPECT_TRUE(Window2::exists());
    EXPECT_EQ(dialog.EditField1->Text(), QStringLiteral("Anna"));

    // Return keeps its button while the check box has the keyboard.
    QTest::keyClick(field(dialog), Qt::Key_Tab);
    ASSERT_TRUE(box(dialog)->hasFocus());
    // With the focus on the check box, Return still goes to Ok and does not toggle the box.
    QTest::keyClick(box(dialog), Qt::Key_Return);
    EXPECT_TRUE(ok(dialog)->isDown()) << "Return clicks Ok";
    EXPECT_FALSE(dialog.CheckBox1->Value());
}

TEST_F(RenameDialogTest, ReturnPressesTheButtonThatHasTheKeyboard)
{
    Window2& dialog = clickPlayer(2);
    type(dialog, QStringLiteral("Anna"));
    QTest::keyClick(field(dialog), Qt::Key_Tab);
    QTest::keyClick(box(dialog), Qt::Key_Tab);
    ASSERT_TRUE(cancel(dialog)->hasFocus());
    QTest::keyClick(cancel(dialog), Qt::Key_Return);
    EXPECT_TRUE(cancel(dialog)->isDown()) << "Return clicks Cancel";
    EXPECT_FALSE(ok(dialog)->isDown());
}

TEST_F(RenameDialogTest, SpaceOnTheCheckBoxDoesWhatAClickDoesAndOkByKeyboardHandsThePlayerToTheComputer)
{
    // A name typed, then Tab and Space: the check box, not Cancel.
    Window2& dialog = clickPlayer(2);
    type(dialog, QStringLiteral("Anna"));
    QTest::keyClick(field(dialog), Qt::Key_Tab);
    ASSERT_TRUE(box(dialog)->hasFocus());
    // Space toggles the box as a click would. The field fills with the machine name and player 3
    // and loses input, yet the focus stays on the box.
    QTest::keyClick(box(dialog), Qt::Key_Space);
    ASSERT_TRUE(Window2::exists()) << "Cancel was not pressed";
    EXPECT_TRUE(dialog.CheckBox1->Value());
    EXPECT_EQ(dialog.EditField1->Text(), QStringLiteral("kone-3"));
    EXPECT_FALSE(dialog.EditField1->Enabled());
    EXPECT_TRUE(dialog.muutos[0]->Enabled());
    EXPECT_TRUE(box(dialog)->hasFocus()) << "the keyboard stays where it was";

    // Space again takes it back, as a second click does.
    QTest::keyClick(box(dialog), Qt::Key_Space);
    EXPECT_FALSE(dialog.CheckBox1->Value());
    EXPECT_EQ(dialog.EditField1->Text(), QString());
    EXPECT_TRUE(dialog.EditField1->Enabled());
    EXPECT_FALSE(dialog.muutos[0]->Enabled());

    // Checked once more, Tab passes the disabled field by: Cancel, Ok.
    QTest::keyClick(box(dialog), Qt::Key_Space);
    // With the field disabled, Tab from the box goes to Cancel and then Ok, and Space on Ok ends
    // the dialog with the filled name.
    QTest::keyClick(box(dialog), Qt::Key_Tab);
    EXPECT_TRUE(cancel(dialog)->hasFocus());
    QTest::keyClick(cancel(dialog), Qt::Key_Tab);
    ASSERT_TRUE(ok(dialog)->hasFocus());
    QTest::keyClick(ok(dialog), Qt::Key_Space);
    EXPECT_FALSE(Window2::exists());
    EXPECT_EQ(card().BBpelaaja[2]->Caption(), QStringLiteral("kone-3"));
    EXPECT_TRUE(app().konepelaaja[2]);
}

TEST_F(RenameDialogTest, TheCardInFrontLeavesTheDialogOnScreenInFrontOfItAndTheNextActivationKeepsItAsItWas)
{
    Window2& dialog = clickPlayer(1);
    type(dialog, QStringLiteral("Half"));
    // When the card comes forward the dialog stays visible and takes the stays-on-top hint to
    // remain in front of it.
    ASSERT_TRUE(uitest::BringToFront(card()));
    EXPECT_TRUE(dialog.Visible());
    EXPECT_TRUE(staysOnTop(dialog)) << "in front of the card that came forward";
    EXPECT_FALSE(dice().Visible());

    // Clearing the active window and deactivating drops the hint, so the dialog no longer covers
    // other programs.
    QApplication::setActiveWindow(nullptr);
    app().SetActive(false);
    EXPECT_TRUE(dialog.Visible());
    EXPECT_FALSE(staysOnTop(dialog)) << "no longer in front of other programs";
    // Reactivation keeps the same dialog instance with its typed text and Ok state, while the dice
    // window stays hidden.
    app().SetActive(true);
    ASSERT_EQ(&Window2::instance(), &dialog);
    EXPECT_TRUE(dialog.Visible());
    EXPECT_EQ(dialog.EditField1->Text(), QStringLiteral("Half"));
    EXPECT_TRUE(dialog.muutos[0]->Enabled());
    EXPECT_FALSE(dice().Visible());
    EXPECT_TRUE(uitest::WaitUntilFront(dialog)) << "in front of the score card that came back with it";
    EXPECT_TRUE(field(dialog)->hasFocus());
}

TEST_F(RenameDialogTest, NoRoadLeavesTheProgramWithoutAWindowOnScreen)
{
    // Each road is a lambda run on an open dialog; the lambdas capture this to reach card() and
    // app().
    const struct {
        const char* road;
        std::function<void(Window2&)> take;
    } roads[] = {
        {"the card clicked", [this](Window2&) { ASSERT_TRUE(uitest::BringToFront(card())); }},
        {"high scores from the dialog's menu bar, closed again",
         [this](Window2&) {
             app().Choose(Menu::Item(QStringLiteral("Aputuloslista")));
             ASSERT_TRUE(tuloslistaikkuna::exists());
             ASSERT_TRUE(uitest::WaitUntilFront(tuloslistaikkuna::instance()));
             app().Choose(Menu::Item(QStringLiteral("ArkistoSuljeIkkuna")));
             ASSERT_FALSE(tuloslistaikkuna::exists());
         }},
        {"About from the dialog's menu bar, closed by a click",
         [this](Window2&) {
             app().Choose(Menu::Item(QStringLiteral("AppleAbout")));
             AboutIkkuna& about = AboutIkkuna::instance();
             ASSERT_TRUE(uitest::WaitUntilFront(about));
             QTest::mouseClick(fw::testing::ContentOf(about), Qt::LeftButton);
             ASSERT_FALSE(AboutIkkuna::exists());
         }},
        {"the card minimised", [this](Window2&) { fw::testing::FrameOf(card())->showMinimized(); }},
    };
    // Each round opens the dialog, types, takes the road, goes to the background and settles
    // before checking that the dialog is on screen with its text.
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        Window2& dialog = clickPlayer(1);
        type(dialog, QStringLiteral("Kept"));
        road.take(dialog);
        toBackground();
        settle();
        EXPECT_TRUE(dialog.OnScreen()) << "the dialog stands in for the hidden dice window";
        EXPECT_FALSE(dice().Visible());
        EXPECT_EQ(dialog.EditField1->Text(), QStringLiteral("Kept"));
        // Cleanup for the next round: reactivate, cancel the dialog, restore the card from the
        // minimised road and settle.
        app().SetActive(true);
        dialog.muutos[1]->Push();
        fw::testing::FrameOf(card())->showNormal();
        settle();
    }
}

TEST_F(RenameDialogTest, ADialogThePersonMinimisedStaysMinimisedWithNothingShownInItsPlace)
{
    Window2& dialog = clickPlayer(1);
    type(dialog, QStringLiteral("Kept"));
    // A dialog minimised by the person stays Visible but is not OnScreen after the program goes to
    // the background.
    fw::testing::FrameOf(dialog)->showMinimized();
    toBackground();
    settle();
    EXPECT_TRUE(dialog.Visible());
    EXPECT_FALSE(dialog.OnScreen()) << "on the task bar, where the person put it";
    EXPECT_FALSE(dice().Visible());
    EXPECT_EQ(dialog.EditField1->Text(), QStringLiteral("Kept"));
}

TEST_F(RenameDialogTest, ASecondStartBringsTheDialogOrTheDiceWindowToTheFrontAlsoWhenHidden)
{
    // The same dialog goes through both ways, minimised and hidden, and each round reactivates the
    // program before the next one.
    Window2& dialog = clickPlayer(2);
    const struct {
        const char* how;
        std::function<void(fw::Window&)> leave;
    } ways[] = {
        {"minimised", [](fw::Window& window) { fw::testing::FrameOf(window)->showMinimized(); }},
        {"hidden", [](fw::Window& window) { window.Hide(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        way.leave(dialog);
        settle();
        toBackground();
        // Brings the windows to the front as a second start would; the dialog returns and the dice
        // window stays hidden in its place.
        fw::BringWindowsToFront();
        EXPECT_TRUE(uitest::WaitUntilFront(dialog));
        EXPECT_TRUE(dialog.OnScreen());
        EXPECT_FALSE(dice().Visible()) << "the dialog stands in for it";
        app().SetActive(true);
    }

    // After Cancel the dice window is the window left, so the same two ways are repeated on it.
    dialog.muutos[1]->Push();
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        way.leave(dice());
        settle();
        toBackground();
        fw::BringWindowsToFront();
        EXPECT_TRUE(uitest::WaitUntilFront(dice()));
        EXPECT_TRUE(dice().OnScreen());
        app().SetActive(true);
    }
}

TEST_F(RenameDialogTest, WhenTheProgramGoesToTheBackgroundTheDialogStaysAsTheWayBack)
{
    Window2& dialog = clickPlayer(1);
    type(dialog, QStringLiteral("Half"));
    QApplication::setActiveWindow(nullptr);
    app().SetActive(false);
    EXPECT_TRUE(dialog.Visible());
    // On deactivation the card hides while the dialog stays visible, so the program keeps a window
    // to return through.
    EXPECT_FALSE(card().Visible());
    app().SetActive(true);
    EXPECT_TRUE(dialog.Visible());
    EXPECT_EQ(dialog.EditField1->Text(), QStringLiteral("Half"));
}

TEST_F(RenameDialogTest, AnotherPlayerButtonRetargetsTheOpenDialogAndKeepsWhatWasTyped)
{
    Window2& dialog = clickPlayer(0);
    type(dialog, QStringLiteral("Kept"));
    ASSERT_TRUE(uitest::BringToFront(card()));
    ASSERT_TRUE(dialog.Visible());
    // A second player button reuses the open dialog: its number and label move to player 4, and
    // the typed text stays.
    EXPECT_EQ(&clickPlayer(3), &dialog);
    EXPECT_TRUE(dialog.Visible());
    EXPECT_EQ(dialog.kukanumerona, 3);
    EXPECT_EQ(dialog.StaticText1->Text(), QStringLiteral("Give a new name for \u201DPlayer 4\u201D:"));
    EXPECT_EQ(dialog.EditField1->Text(), QStringLiteral("Kept"));
    dialog.muutos[0]->Push();
    EXPECT_EQ(card().BBpelaaja[3]->Caption(), QStringLiteral("Kept"));
    // Ok renames only the new target; player 1 keeps its default label.
    EXPECT_EQ(card().BBpelaaja[0]->Caption(), QStringLiteral("Player 1"));
}

TEST_F(RenameDialogTest, TheCloseBoxEndsTheDialogLikeCancel)
{
    Window2& dialog = clickPlayer(1);
    type(dialog, QStringLiteral("Gone"));
    // Closing the frame acts like Cancel: no rename, the dice window returns, and no dialog comes
    // back on reactivation.
    fw::testing::FrameOf(dialog)->close();
    EXPECT_FALSE(Window2::exists());
    EXPECT_FALSE(app().ikkuna2OnAuki);
    EXPECT_TRUE(dice().Visible());
    app().SetActive(false);
    app().SetActive(true);
    EXPECT_FALSE(Window2::exists()) << "no empty dialog comes up on the next activation";
    EXPECT_EQ(card().BBpelaaja[1]->Caption(), QStringLiteral("Player 2"));
}

TEST_F(RenameDialogTest, ItBindsNoCloseWindowOfItsOwn)
{
    clickPlayer(0);
    app().UpdateMenuItems();
    // The close item is disabled while the dialog is in front, and choosing it anyway leaves the
    // dialog open.
    EXPECT_FALSE(Menu::Item(QStringLiteral("ArkistoSuljeIkkuna")).Enabled());
    app().Choose(Menu::Item(QStringLiteral("ArkistoSuljeIkkuna")));
    EXPECT_TRUE(Window2::exists());
}

TEST_F(RenameDialogTest, QuittingWithTheDialogOpenStoresTheNamesAndMakesNoNewWindow)
{
    Window2& dialog = clickPlayer(0);
    type(dialog, QStringLiteral("Anna"));
    // Player 1 is renamed and a dialog is left open for player 2, which is never confirmed.
    dialog.muutos[0]->Push();
    clickPlayer(1);
    app().Quit(0);
    EXPECT_TRUE(fw::Window::All().empty());
    QFile settings(prefsPath() + QStringLiteral("/ZorvonPrefTiedosto"));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QByteArray text = settings.readAll();
    // The pel line holds the names of the four players joined by tabs: "Anna" followed by three
    // empty fields.
    EXPECT_TRUE(text.contains("\npel\nAnna\t\t\t\n")) << text.toStdString();
}

TEST_F(RenameDialogTest, HandingEveryPlayerToTheComputerOffersThePauseAndTheComputerPlays)
{
    dice().pelaajaluku->SetListIndex(1); // two players
    for (int player = 0; player < 2; ++player) {
        SCOPED_TRACE(player);
        EXPECT_FALSE(dice().BevelButton2->Visible());
        Window2& dialog = clickPlayer(player);
        dialog.CheckBox1->SetValue(true);
        // Each player is handed to the computer by checking the box and pushing Ok, with no name
        // typed.
        dialog.muutos[0]->Push();
    }
    EXPECT_TRUE(dice().BevelButton2->Visible());
    EXPECT_TRUE(dice().autopeliOn);

    // The computer now plays player 1's turn at the next tick. Its roll is one pair, which it
    // keeps for the next roll; a straight or a house it would place at once, passing the turn.
    fw::testing::ScriptRandom({0, 0, 1, 2, 4});
    // Scripted dice values drive the computer's roll on this tick.
    dice().Timer1->Fire();
    EXPECT_EQ(dice().gameState(), QStringLiteral("«1»«1»"));

    // Handing player 2 back to a person takes the button away.
    Window2& dialog = clickPlayer(1);
    // Typing a name with the box unchecked hands player 2 back to a person.
    QTest::keyClicks(field(dialog), QStringLiteral("Eero"));
    dialog.muutos[0]->Push();
    EXPECT_FALSE(dice().BevelButton2->Visible());
    EXPECT_FALSE(dice().autopeliOn);
}

TEST_F(RenameDialogTest, OkTakesAPastedNameOnOneLine)
{
    const struct {
        const char* pasted;
        const char* name;
    } cases[] = {
        {"Evil\r374\tInjected", "Evil 374 Injected"},
        {"Anna\r\nBerg", "Anna Berg"}, // a run of control characters is one blank
        {"\tEero\n", " Eero "},
        {"Ida\x0b\u2028Li", "Ida Li"},
    };
    // The field keeps the paste unchanged, and the conversion happens on Ok. Each control
    // character or run of them becomes one blank, and leading and trailing runs remain as blanks,
    // as in " Eero ".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Window2& dialog = clickPlayer(2);
        paste(dialog, QString::fromUtf8(c.pasted));
        ASSERT_EQ(dialog.EditField1->Text(), QString::fromUtf8(c.pasted)) << "the field takes the paste whole";
        // Uses the Qt button's click rather than Push, so the path through the button's signal is
        // tested.
        ok(dialog)->click();
        EXPECT_EQ(card().BBpelaaja[2]->Caption(), QString::fromUtf8(c.name));
        EXPECT_EQ(app().pelaajanimet[2], QString::fromUtf8(c.name));
    }
}

TEST_F(RenameDialogTest, APastedNameWithLineEndsAndTabsEntersTheListOnceAndTheFileOnOneLine)
{
    dice().pelaajaluku->SetListIndex(0); // one player
    Window2& dialog = clickPlayer(0);
    paste(dialog, QStringLiteral("Evil\r374\tInjected"));
    ok(dialog)->click();
    const QString name = QStringLiteral("Evil 374 Injected");

    // Every category but chance is filled: the roll placed there ends the game.
    for (int row = 0; row <= 16; ++row)
        if (row != 6 && row != 7 && row != 15)
            card().ListBox1->SetCell(row, 1, QStringLiteral("1"));
    // Rows 6, 7 and 15 stay empty and the others are set to 1 in column 1; after the button click,
    // placing the roll in row 15 ends the one-player game.
    fw::testing::ButtonOf(*dice().BevelButton1)->click();
    card().sijoitatulos(15);
    ASSERT_EQ(dice().gameState(), QStringLiteral("«4»«1»"));
    // The winner text uses the converted name, blanks and all.
    EXPECT_EQ(dice().naytto[1]->Text(), QStringLiteral("The Game is over. ") + name + QStringLiteral(" won. Congratulations!"));
    ASSERT_EQ(app().tuloslista.size(), 1) << app().tuloslista.join(QStringLiteral(" | ")).toStdString();
    const QString& entry = app().tuloslista[0];
    // The entry has three tab-separated fields with the grand total in field 1 and the name in
    // field 2, so the name adds no tab of its own.
    EXPECT_EQ(fw::CountFields(entry, QStringLiteral("\t")), 3);
    EXPECT_EQ(fw::NthField(entry, QStringLiteral("\t"), 1), card().grandTotal(1));
    EXPECT_EQ(fw::NthField(entry, QStringLiteral("\t"), 2), name);

    app().Quit(0);
    QFile settings(prefsPath() + QStringLiteral("/ZorvonPrefTiedosto"));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(settings.readAll());
    // After quitting, the pel line holds the single name on one line, and the tul line is followed
    // by the entry.
    EXPECT_TRUE(text.contains(QStringLiteral("\npel\nEvil 374 Injected\t\t\t\ntul\n") + entry + QStringLiteral("\n")))
        << text.toStdString();
    // The file ends with the entry right after tul, so the name's line ends did not split it into
    // more lines.
    EXPECT_TRUE(text.endsWith(QStringLiteral("\ntul\n") + entry + QStringLiteral("\n"))) << "one entry line";
}
