#include "support/FakeLauncher.h"
#include "support/ProgramFixture.h"
#include "support/RealMessageBoxes.h"
#include "ui/Front.h"

#include "app/App.h"
#include "dice/Window1.h"
#include "framework/FolderItem.h"
#include "framework/TestingWidgets.h"
#include "scorecard/tulos.h"
#include "storage/tuloslistaikkuna.h"
#include "ui/Menu.h"
#include "ui/AboutIkkuna.h"
#include "ui/Window2.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <string>

using testing_support::RealMessageBoxes;
using testing_support::RunEventsUntil;

/// A message box shown while the window in front of it closes: the high-score window, which
/// closes once the box takes the front, or the rename dialog closed a moment before. The box
/// must stay until it is answered, and the game go on after it.
class BoxOverClosingWindowTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        StartProgram();
    }
    void TearDown() override
    {
        fw::testing::SetResourceFolder(QString());
        ProgramFixture::TearDown();
    }

    void showHighScores()
    {
        app().Choose(Menu::Item(QStringLiteral("Aputuloslista")));
        ASSERT_TRUE(tuloslistaikkuna::exists());
        ASSERT_TRUE(uitest::WaitUntilFront(tuloslistaikkuna::instance()));
    }
    /// What the box's event loop brings while it waits: the high-score window goes.
    static void highScoresCloseMeanwhile()
    {
        for (int pass = 0; pass < 20 && tuloslistaikkuna::exists(); ++pass)
            QCoreApplication::processEvents();
        EXPECT_FALSE(tuloslistaikkuna::exists()) << "it closes when the box takes the front";
    }
    /// The game goes on after the box: a roll, and its placement.
    void gameGoesOn()
    {
        ASSERT_TRUE(Window1::exists());
        fw::testing::ScriptRandom({0, 1, 2, 3, 4});
        dice().teearvonta();
        card().sijoitatulos(12);
        EXPECT_EQ(card().ListBox1->Cell(12, 1), QStringLiteral("15"));
        EXPECT_EQ(dice().status->Text(), QStringLiteral("«0»«2»"));
    }
};

TEST_F(BoxOverClosingWindowTest, PlaceWhereHintedBeforeARollFromTheHighScoreWindow)
{
    showHighScores();
    {
        RealMessageBoxes boxes(highScoresCloseMeanwhile);
        app().Choose(Menu::Item(QStringLiteral("ApuSijoitaSuositellusti")));
        EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Roll your dice first!")});
        EXPECT_EQ(boxes.answered(), 1) << "the box waited for its answer";
    }
    EXPECT_EQ(dice().status->Text(), QStringLiteral("«0»«1»"));
    gameGoesOn();
}

TEST_F(BoxOverClosingWindowTest, HelpsVerdictWhileTheHighScoreWindowIsInFront)
{
    QTemporaryDir resources;
    ASSERT_TRUE(resources.isValid());
    QFile document(QDir(resources.path()).filePath(QStringLiteral("Help.pdf")));
    ASSERT_TRUE(document.open(QIODevice::WriteOnly));
    document.close();
    fw::testing::SetResourceFolder(resources.path());
    testing_support::FakeLauncher noViewer{QStringLiteral("exit 3")};
    showHighScores();
    {
        RealMessageBoxes boxes(highScoresCloseMeanwhile);
        app().Choose(Menu::Item(QStringLiteral("HelpMenuZorvonOhjeet")));
        ASSERT_TRUE(RunEventsUntil([&] { return !boxes.texts().isEmpty(); }));
        ASSERT_TRUE(RunEventsUntil([&] { return !fw::MessageBoxShown(); }));
        EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("The help document is not available [4]")});
        EXPECT_EQ(boxes.answered(), 1);
    }
    gameGoesOn();
}

TEST_F(BoxOverClosingWindowTest, PlaceWhereHintedTogetherWithEscapeInTheRenameDialog)
{
    QTest::mouseClick(fw::testing::WidgetOf(*card().BBpelaaja[1]), Qt::LeftButton);
    ASSERT_TRUE(Window2::exists());
    ASSERT_TRUE(uitest::WaitUntilFront(Window2::instance()));
    // Escape presses Cancel, which closes the dialog once the button has shown itself pressed:
    // by then the box of Ctrl+Shift+Y, pressed together with it, is waiting.
    QTest::keyClick(fw::testing::EditOf(*Window2::instance().EditField1), Qt::Key_Escape);
    {
        RealMessageBoxes boxes([] {
            EXPECT_TRUE(RunEventsUntil([] { return !Window2::exists(); }, 5000)) << "Cancel closed the dialog";
        });
        app().Choose(Menu::Item(QStringLiteral("ApuSijoitaSuositellusti")));
        EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Roll your dice first!")});
        EXPECT_EQ(boxes.answered(), 1);
    }
    EXPECT_TRUE(dice().Visible()) << "the dice window is back in the dialog's place";
    gameGoesOn();
}

namespace {
/// Each window of the game, brought to the front as a person would.
struct WindowOfTheGame {
    const char* name;
    std::function<fw::Window*(App&, tulos&)> open;
};

fw::Window* frontWindow(fw::Window& window)
{
    return uitest::BringToFront(window) ? &window : nullptr;
}

const WindowOfTheGame kWindows[] = {
    {"the dice window", [](App&, tulos&) { return frontWindow(Window1::instance()); }},
    {"the score card", [](App&, tulos& card) { return frontWindow(card); }},
    {"the high-score window",
     [](App& app, tulos&) {
         app.Choose(Menu::Item(QStringLiteral("Aputuloslista")));
         return frontWindow(tuloslistaikkuna::instance());
     }},
    {"the About window",
     [](App& app, tulos&) {
         app.Choose(Menu::Item(QStringLiteral("AppleAbout")));
         return frontWindow(AboutIkkuna::instance());
     }},
    {"the rename dialog",
     [](App&, tulos& card) -> fw::Window* {
         QTest::mouseClick(fw::testing::WidgetOf(*card.BBpelaaja[1]), Qt::LeftButton);
         return Window2::exists() ? frontWindow(Window2::instance()) : nullptr;
     }},
};
} // namespace

/// Every command of every window's own menu bar, chosen with the mouse: the menu that runs the
/// command is still on the stack when a box the command shows returns, and neither it nor its
/// window may be gone by then, whichever window closed while the box waited.
TEST_F(BoxOverClosingWindowTest, EveryCommandFromEveryWindowsMenuBarLeavesItsMenuStanding)
{
    QTemporaryDir noHelp;  // Help tells at once that its document is missing
    ASSERT_TRUE(noHelp.isValid());
    for (const WindowOfTheGame& window : kWindows) {
        QStringList itemNames;
        {
            // The commands the window's menus offer before a roll.
            NextCase();
            StartProgram();
            fw::Window* shown = window.open(app(), card());
            ASSERT_NE(shown, nullptr) << window.name;
            auto* bar = fw::testing::FrameOf(*shown)->findChild<QMenuBar*>();
            ASSERT_NE(bar, nullptr) << window.name;
            for (QMenu* menu : bar->findChildren<QMenu*>())
                for (const QAction* action : menu->actions())
                    if (!action->isSeparator() && !action->menu())
                        itemNames << action->text();
        }
        for (const QString& text : itemNames) {
            SCOPED_TRACE(std::string(window.name) + ": " + text.toStdString());
            NextCase();
            StartProgram();
            fw::testing::SetResourceFolder(noHelp.path());
            fw::Window* shown = window.open(app(), card());
            ASSERT_NE(shown, nullptr);
            const QPointer<QMenuBar> bar = fw::testing::FrameOf(*shown)->findChild<QMenuBar*>();
            ASSERT_TRUE(bar);
            QPointer<QMenu> menu;
            QAction* action = nullptr;
            for (QMenu* candidate : bar->findChildren<QMenu*>())
                for (QAction* entry : candidate->actions())
                    if (entry->text() == text) {
                        menu = candidate;
                        action = entry;
                    }
            ASSERT_TRUE(menu && action);
            menu->popup(bar->mapToGlobal(QPoint(0, bar->height())));
            if (!action->isEnabled()) {
                menu->hide();
                continue;
            }
            bool menuStood = true;
            {
                RealMessageBoxes boxes([&] {
                    // Whatever the box's arrival brings (the high-score window closes), and the
                    // deletions it asked for.
                    for (int pass = 0; pass < 20; ++pass)
                        QCoreApplication::processEvents();
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    menuStood = menuStood && menu && bar;
                });
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                ASSERT_TRUE(RunEventsUntil([] { return !fw::MessageBoxShown(); }));
            }
            EXPECT_TRUE(menuStood) << "the menu was deleted while its command still ran";
            EXPECT_TRUE(app().IsQuitting() || Window1::exists()) << "the game goes on or has quit";
        }
    }
}
