/*
 * Checks the program as it starts with no settings; each test first calls the fixture's
 * StartProgram. The tests cover the default player count, window places, titles and captions, and
 * the shared face pictures. They also cover the score card following the application's activation,
 * the dice window's stay-on-top flag, each way to quit, and the system-version test together with
 * the machine name.
 */
#include "support/ProgramFixture.h"

#include "app/App.h"
#include "app/MachineName.h"
#include "app/Pictures.h"
#include "dice/Window1.h"
#include "framework/SystemInfo.h"
#include "framework/TestingWidgets.h"
#include "scorecard/tulos.h"
#include "storage/tuloslistaikkuna.h"
#include "ui/AboutIkkuna.h"
#include "ui/Menu.h"

#include <QAction>
#include <QWindow>

#include <initializer_list>

using StartupTest = ProgramFixture;

TEST_F(StartupTest, WithoutSettingsTheProgramOpensATwoPlayerGameInItsDefaultPlaces)
{
    StartProgram();
    EXPECT_EQ(app().Version().shortVersion, QStringLiteral("1.7"));
    EXPECT_EQ(app().pelaajaluku, 2);
    EXPECT_FALSE(app().pikalukot);
    EXPECT_TRUE(app().tuloslista.isEmpty());
    EXPECT_EQ(dice().pelaajaluku->Text(), QStringLiteral("2"));
    EXPECT_EQ(dice().Title(), QStringLiteral("Zorvo"));
    EXPECT_EQ(dice().Width(), 265);
    EXPECT_EQ(dice().Height(), 398);
    EXPECT_EQ(dice().Top(), 50);
    EXPECT_EQ(dice().Left(), 10);
    EXPECT_EQ(card().Top(), 50);
    EXPECT_EQ(card().Left(), 290);
    EXPECT_TRUE(card().Visible());
    EXPECT_EQ(card().Width(), 272);
    EXPECT_EQ(card().Title(), QStringLiteral("Score"));
    EXPECT_EQ(card().BBpelaaja[0]->Caption(), QStringLiteral("Player 1"));
    EXPECT_EQ(card().BBpelaaja[1]->Caption(), QStringLiteral("Player 2"));
    EXPECT_EQ(dice().status->Text(), QStringLiteral("«0»«1»"));
    EXPECT_EQ(app().mikapalsta, 1);
    EXPECT_EQ(dice().naytto[0]->Text(), QStringLiteral("Player 1   —   First roll."));
    EXPECT_EQ(dice().naytto[1]->Text(), dice().naytto[0]->Text());
    EXPECT_TRUE(app().Randomizer);
}

TEST_F(StartupTest, FacePicturesAreTheSharedNamedPicturesAndEveryDieShowsOne)
{
    StartProgram();
    // These are the six pictures from the named accessors. The application's icons and the dice
    // window's face pictures must equal them one by one.
    const std::array<fw::PicturePtr, 6> named = {nop1a(), nop2a(), nop3a(), nop4a(), nop5a(), nop6a()};
    ASSERT_EQ(dice().Noppakuvat.size(), 6u);
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(named[k]);
        EXPECT_EQ(app().noppaikonit[k], named[k]);
        EXPECT_EQ(dice().Noppakuvat[k], named[k]);
    }
    // Which face each die shows is not fixed here, only that it is one of the six.
    for (const fw::BevelButton* die : dice().noppa)
        EXPECT_NE(std::find(named.begin(), named.end(), die->Icon()), named.end());
}

TEST_F(StartupTest, DeactivationHidesTheScoreCardAndActivationBringsItBack)
{
    StartProgram();
    app().SetActive(true);
    ASSERT_TRUE(card().Visible());
    app().SetActive(false);
    EXPECT_FALSE(card().Visible());
    app().SetActive(true);
    EXPECT_TRUE(card().Visible());
}

TEST_F(StartupTest, TheDiceWindowFloatsInFrontOfTheGamesOtherWindowsWhileTheProgramIsInFront)
{
    // Reads the flag from the native window behind the frame; a frame without a native window
    // counts as not on top.
    const auto staysOnTop = [](const fw::Window& window) {
        const QWindow* native = fw::testing::FrameOf(window)->windowHandle();
        return native && native->flags().testFlag(Qt::WindowStaysOnTopHint);
    };
    StartProgram();
    app().SetActive(true);
    app().Choose(Menu::Item(QStringLiteral("AppleAbout")));
    app().Choose(Menu::Item(QStringLiteral("Aputuloslista")));
    ASSERT_TRUE(AboutIkkuna::exists());
    ASSERT_TRUE(tuloslistaikkuna::exists());
    // With the card raised above the dice window, the dice window must still carry the flag and no
    // other game window may.
    card().BringToFront();
    EXPECT_TRUE(staysOnTop(dice()));
    for (const fw::Window* other : std::initializer_list<const fw::Window*>{
             &card(), &AboutIkkuna::instance(), &tuloslistaikkuna::instance()})
        EXPECT_FALSE(staysOnTop(*other)) << other->Title().toStdString();
    // An ordinary window of the task list, not a utility window.
    EXPECT_EQ(fw::testing::FrameOf(dice())->windowType(), Qt::Window);

    // Deactivating clears the flag again.
    app().SetActive(false);
    EXPECT_FALSE(staysOnTop(dice())) << "never in front of another program";
}

TEST_F(StartupTest, EveryRoadToQuitEndsTheApplicationOnce)
{
    const struct {
        const char* road;
        std::function<void()> quit;
    } roads[] = {
        {"close the dice window", [] { Window1::instance().Close(); }},
        {"close the score card", [] { tulos::instance().Close(); }},
        {"the Quit item", [] { App::instance().Choose(Menu::Item(QStringLiteral("FileQuit"))); }},
    };
    // Each road starts a fresh program, and NextCase runs before the next road starts it again.
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        StartProgram();
        road.quit();
        EXPECT_TRUE(app().IsQuitting());
        EXPECT_FALSE(Window1::exists());
        EXPECT_FALSE(tulos::exists());
        NextCase();
    }
}

TEST_F(StartupTest, SystemVersionTestAndMachineName)
{
    const struct {
        std::optional<qint64> version;
        bool modern;
    } cases[] = {{0x1000, true}, {0x0FFF, false}, {0x1040, true}, {std::nullopt, false}};
    fw::testing::SetMachineName(QStringLiteral("pelikone"));
    StartProgram();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version.value_or(-1));
        fw::testing::SetSystemVersion(c.version);
        EXPECT_EQ(app().IsMacOSX(), c.modern);
        // The machine name is given only on a modern system; otherwise it is empty.
        EXPECT_EQ(Module1::MachineName(), c.modern ? QStringLiteral("pelikone") : QString());
    }
    // Clears the test machine name so later tests see none.
    fw::testing::SetMachineName(QString());
}
