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
#include "ui/Window2.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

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
