/*
 * Checks the About window that the AppleAbout command opens after StartProgram: its size, texts
 * and icon, the boldness of its labels against the system version, its placement on the available
 * screen, its reuse while open, and the ways it closes. Each test reaches the window through
 * chooseAbout. Tests that loop over cases close the window at the end of each pass, so the next
 * choice builds a new window under that pass's fw::testing setting.
 */
#include "Front.h"

#include "support/ProgramFixture.h"

#include "app/App.h"
#include "app/Pictures.h"
#include "dice/Window1.h"
#include "framework/Screen.h"
#include "framework/SystemInfo.h"
#include "framework/TestingWidgets.h"
#include "ui/AboutIkkuna.h"
#include "ui/Menu.h"

#include <QMenuBar>
#include <QTest>

#include <functional>

class AboutWindowTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        StartProgram();
    }
    AboutIkkuna& chooseAbout()
    {
        // Choosing the item while a window is open hands back that same window, as the reuse test
        // checks, so a caller that needs a new window must close the old one first.
        app().Choose(Menu::Item(QStringLiteral("AppleAbout")));
        EXPECT_TRUE(AboutIkkuna::exists());
        return AboutIkkuna::instance();
    }
};

TEST_F(AboutWindowTest, ShowsTheIconTheNameTheNoticeAndTheVersion)
{
    AboutIkkuna& about = chooseAbout();
    EXPECT_TRUE(about.Visible());
    EXPECT_EQ(about.Title(), QString());
    EXPECT_EQ(about.Width(), 222);
    EXPECT_EQ(about.Height(), 224);
    EXPECT_EQ(about.StaticText2->Text(), QStringLiteral("Zorvo"));
    EXPECT_FALSE(about.StaticText3->Text().trimmed().isEmpty());
    // "vers." and two blanks, then the short version with nothing after it.
    EXPECT_EQ(about.StaticText4->Text(), QStringLiteral("vers.  1.7"));
    EXPECT_EQ(about.Canvas1->Backdrop(), PikkuIkoni());
    EXPECT_TRUE(fw::testing::FrameOf(about)->findChild<QMenuBar*>());
}

TEST_F(AboutWindowTest, LabelsAreBoldExactlyOnAModernSystem)
{
    const struct {
        std::optional<qint64> version;
        bool bold;
    } cases[] = {{0x1000, true}, {0x0FFF, false}, {std::nullopt, false}};
    for (const auto& c : cases) {
        // A missing version shows as -1 in the trace.
        SCOPED_TRACE(c.version.value_or(-1));
        fw::testing::SetSystemVersion(c.version);
        AboutIkkuna& about = chooseAbout();
        for (const fw::Label* label : {about.StaticText2, about.StaticText3, about.StaticText4})
            EXPECT_EQ(label->Bold(), c.bold) << label->Name().toStdString();
        // Closing here makes the next chooseAbout build a new window under the next version,
        // instead of handing back this one unchanged.
        about.Close();
    }
}

TEST_F(AboutWindowTest, PlacesItselfByTheAvailableScreenCuttingTowardZero)
{
    // The left values are (screen width − 222) / 2 with the fraction cut off. For example, (1001 −
    // 222) / 2 = 389.5 gives 389, and (1440 − 222) / 2 = 609 exactly. The tops are taken as the
    // cases give them.
    const struct {
        QSize screen;
        int left, top;
    } cases[] = {
        {QSize(1440, 875), 609, 288},
        {QSize(1001, 875), 389, 288},
        {QSize(1280, 800), 529, 250},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.width() << "x" << c.screen.height());
        fw::testing::SetAvailableScreenSize(c.screen);
        AboutIkkuna& about = chooseAbout();
        EXPECT_EQ(about.Left(), c.left);
        EXPECT_EQ(about.Top(), c.top);
        about.Close();
    }
}

TEST_F(AboutWindowTest, AboutWhileOpenShowsTheSameWindowUnmovedAndAfterACloseANewOne)
{
    AboutIkkuna* first = &chooseAbout();
    // Moving the window by hand and then choosing About again must return the same object with its
    // left of 20 kept, so an open window is not placed again.
    first->SetLeft(20);
    EXPECT_EQ(&chooseAbout(), first);
    EXPECT_EQ(first->Left(), 20);

    first->Close();
    EXPECT_FALSE(AboutIkkuna::exists());
    AboutIkkuna& second = chooseAbout();
    EXPECT_TRUE(second.Visible());
    // 609 is the left the 1440-wide placement case gives, so the new window is placed afresh
    // rather than left at 20.
    EXPECT_EQ(second.Left(), 609);
}

TEST_F(AboutWindowTest, AboutComesToTheFront)
{
    AboutIkkuna& about = chooseAbout();
    EXPECT_TRUE(uitest::WaitUntilFront(about));
}

TEST_F(AboutWindowTest, APressAnywhereInItClosesIt)
{
    const struct {
        const char* name;
        std::function<QWidget*(AboutIkkuna&)> under;
    } cases[] = {
        // Between the top edge and the icon: the window's own dark red.
        {"the background", [](AboutIkkuna& about) { return fw::testing::ContentOf(about); }},
        {"the icon", [](AboutIkkuna& about) { return fw::testing::WidgetOf(*about.Canvas1); }},
        {"the name", [](AboutIkkuna& about) { return fw::testing::WidgetOf(*about.StaticText2); }},
        {"the notice", [](AboutIkkuna& about) { return fw::testing::WidgetOf(*about.StaticText3); }},
        {"the version", [](AboutIkkuna& about) { return fw::testing::WidgetOf(*about.StaticText4); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AboutIkkuna& about = chooseAbout();
        ASSERT_TRUE(about.Visible());
        QWidget* under = c.under(about);
        ASSERT_TRUE(under);
        // Only a press is sent, with no release, so the press alone must close the window.
        QTest::mousePress(under, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        EXPECT_FALSE(AboutIkkuna::exists());
        // A window that did not close is closed here, so the next case does not get it back from
        // chooseAbout.
        if (AboutIkkuna::exists())
            AboutIkkuna::instance().Close();
    }
}

TEST_F(AboutWindowTest, CloseWindowClosesItOnlyWhileItIsInFront)
{
    fw::MenuItem& closeWindow = Menu::Item(QStringLiteral("ArkistoSuljeIkkuna"));
    // The dice window is put in front first, to show the item is disabled there.
    ASSERT_TRUE(uitest::BringToFront(dice()));
    app().UpdateMenuItems();
    EXPECT_FALSE(closeWindow.Enabled()) << "the dice window binds no Close Window";

    AboutIkkuna& about = chooseAbout();
    ASSERT_TRUE(uitest::WaitUntilFront(about));
    app().UpdateMenuItems();
    EXPECT_TRUE(closeWindow.Enabled());
    // The About window's own handler is called directly and returns whether the command was
    // handled. The second half reaches the same close through app().Choose.
    const auto handler = about.MenuHandler(QStringLiteral("ArkistoSuljeIkkuna"));
    ASSERT_TRUE(handler);
    EXPECT_TRUE(handler()) << "the command counts as handled";
    EXPECT_FALSE(AboutIkkuna::exists());

    chooseAbout();
    ASSERT_TRUE(uitest::WaitUntilFront(AboutIkkuna::instance()));
    app().Choose(closeWindow);
    EXPECT_FALSE(AboutIkkuna::exists());
    EXPECT_TRUE(dice().Visible());
}
