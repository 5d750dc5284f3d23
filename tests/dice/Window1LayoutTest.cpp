/*
 * Checks the dice window that StartProgram builds: each control's place, size, visibility and
 * enabled state, a creation order that is also the drawing order, the shadow label pairs, the
 * timer periods, the frame and colour, and the texts at opening. Other tests vary a start-up input
 * (saved window position, system version, user language) and check the clamped position, label
 * boldness or button pictures. Controls are looked up by name and index with FindControl, and the
 * fw::testing helpers reach the Qt widgets behind them.
 */
#include "dice/GameFixture.h"

#include "app/Pictures.h"
#include "app/Startup.h"
#include "framework/Label.h"
#include "framework/Localization.h"
#include "framework/SystemInfo.h"
#include "framework/TestingWidgets.h"

#include <QCheckBox>
#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace {

// Expected name, array index (-1 for a control outside an array), geometry and flags of one
// designed control.
struct Designed {
    const char* name;
    int index;
    int left, top, width, height;
    bool visible, enabled;
};

// Every designed control of the dice window with a widget, in creation order.
const Designed kControls[] = {
    {"noppa", 0, 20, 88, 36, 36, true, true},
    {"noppa", 1, 20, 138, 36, 36, true, true},
    {"noppa", 2, 20, 188, 36, 36, true, true},
    {"noppa", 3, 20, 238, 36, 36, true, true},
    {"noppa", 4, 20, 288, 36, 36, true, true},
    {"BevelButton1", -1, 20, 44, 74, 26, true, true},
    {"Lukko", 0, 70, 96, 20, 20, true, false},
    {"Lukko", 1, 70, 146, 20, 20, true, false},
    {"Lukko", 2, 70, 196, 20, 20, true, false},
    {"Lukko", 3, 70, 246, 20, 20, true, false},
    {"Lukko", 4, 70, 296, 20, 20, true, false},
    {"status", -1, -95, -51, 234, 21, false, false},
    {"pelaajaluku", -1, 151, 10, 48, 20, true, true},
    {"pelaajamaaraotsi", 0, 20, 12, 119, 16, true, true},
    {"BevelButton2", -1, 178, 44, 74, 26, false, true},
    {"BevelButton3", -1, 99, 44, 74, 26, false, true},
    {"pelaajamaaraotsi", 1, 20, 11, 119, 16, true, true},
    {"naytto", 0, 11, 344, 243, 46, true, true},
    {"naytto", 1, 11, 343, 243, 46, true, true},
    {"Lukkoteksti", 0, 94, 97, 100, 20, true, true},
    {"Lukkoteksti", 1, 94, 147, 100, 20, true, true},
    {"Lukkoteksti", 2, 94, 197, 100, 20, true, true},
    {"Lukkoteksti", 3, 94, 247, 100, 20, true, true},
    {"Lukkoteksti", 4, 94, 297, 100, 20, true, true},
    {"Lukkoteksti", 5, 94, 96, 100, 20, true, true},
    {"Lukkoteksti", 6, 94, 146, 100, 20, true, true},
    {"Lukkoteksti", 7, 94, 196, 100, 20, true, true},
    {"Lukkoteksti", 8, 94, 246, 100, 20, true, true},
    {"Lukkoteksti", 9, 94, 296, 100, 20, true, true},
};

// Gives "noppa(2)" for an arrayed control and the bare name for index -1, the same form used for
// the controls listed by Controls().
QString traceName(const char* name, int index)
{
    return index < 0 ? QString::fromLatin1(name) : QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

} // namespace

using Window1LayoutTest = GameFixture;

TEST_F(Window1LayoutTest, EveryDesignedControlHasItsPlaceSizeAndState)
{
    StartProgram();
    for (const Designed& d : kControls) {
        SCOPED_TRACE(traceName(d.name, d.index).toStdString());
        // The index picks an element of a control array; -1 asks for a single control.
        const fw::Control* control = dice().FindControl(QString::fromLatin1(d.name), d.index);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->Left(), d.left);
        EXPECT_EQ(control->Top(), d.top);
        EXPECT_EQ(control->Width(), d.width);
        EXPECT_EQ(control->Height(), d.height);
        EXPECT_EQ(control->Visible(), d.visible);
        EXPECT_EQ(control->Enabled(), d.enabled);
    }
    // No control takes the keyboard focus, so no key press goes to a die, the roll button or a
    // hold (check boxes elsewhere are Tab stops), and a click on a hold leaves no focus on it.
    for (const auto& control : dice().Controls()) {
        SCOPED_TRACE(traceName(control->Name().toLatin1().constData(), control->Index()).toStdString());
        // Controls without a widget, such as the timers, have none to check.
        if (const QWidget* widget = fw::testing::WidgetOf(*control)) {
            EXPECT_EQ(widget->focusPolicy(), Qt::NoFocus);
        }
    }
}

TEST_F(Window1LayoutTest, ControlsAreCreatedInTheDesignedOrderAndLaterOnesLieInFront)
{
    StartProgram();
    QStringList expected;
    for (int i = 0; i < 5; ++i)
        expected << traceName("noppa", i);
    expected << QStringLiteral("BevelButton1");
    for (int i = 0; i < 5; ++i)
        expected << traceName("Lukko", i);
    // Timer1 sits between pelaajamaaraotsi(0) and BevelButton2 in creation order even though it
    // has no widget, and the two spin timers are created last.
    expected << QStringLiteral("status") << QStringLiteral("pelaajaluku") << traceName("pelaajamaaraotsi", 0)
             << QStringLiteral("Timer1") << QStringLiteral("BevelButton2") << QStringLiteral("BevelButton3")
             << traceName("pelaajamaaraotsi", 1) << traceName("naytto", 0) << traceName("naytto", 1);
    for (int k = 0; k < 10; ++k)
        expected << traceName("Lukkoteksti", k);
    expected << QStringLiteral("TimerNopanPyoritys") << QStringLiteral("TimerNoppapyorityksenAjoittaja");

    QStringList created;
    std::vector<QWidget*> widgets;
    // Keeps, in creation order, only the controls that have a widget.
    for (const auto& control : dice().Controls()) {
        created << traceName(control->Name().toLatin1().constData(), control->Index());
        if (fw::testing::WidgetOf(*control))
            widgets.push_back(fw::testing::WidgetOf(*control));
    }
    EXPECT_EQ(created, expected);

    // The content area stacks its children bottom to top: creation order is drawing order.
    std::vector<QWidget*> stacked;
    // Qt keeps a widget's children in stacking order, bottom first; only direct children that
    // belong to a control are kept, so any other child widgets do not affect the comparison.
    for (QObject* child : fw::testing::ContentOf(dice())->children())
        if (auto* widget = qobject_cast<QWidget*>(child); widget && widget->parentWidget() == fw::testing::ContentOf(dice()))
            if (std::find(widgets.begin(), widgets.end(), widget) != widgets.end())
                stacked.push_back(widget);
    EXPECT_EQ(stacked, widgets);
}

TEST_F(Window1LayoutTest, ShadowPairsPutAWhiteLabelInFrontOnePixelHigherWithTheSameText)
{
    StartProgram();
    // One held die, so that a hold label pair has a text to compare.
    dice().Lukko[2]->SetValue(true);

    const struct {
        fw::Label* shadow;
        fw::Label* front;
    } pairs[] = {
        {dice().pelaajamaaraotsi[0], dice().pelaajamaaraotsi[1]},
        {dice().naytto[0], dice().naytto[1]},
        {dice().Lukkoteksti[0], dice().Lukkoteksti[5]},
        {dice().Lukkoteksti[1], dice().Lukkoteksti[6]},
        {dice().Lukkoteksti[2], dice().Lukkoteksti[7]},
        {dice().Lukkoteksti[3], dice().Lukkoteksti[8]},
        {dice().Lukkoteksti[4], dice().Lukkoteksti[9]},
    };
    const QObjectList stack = fw::testing::ContentOf(dice())->children();
    for (const auto& pair : pairs) {
        SCOPED_TRACE(fw::testing::WidgetOf(*pair.front)->objectName().toStdString());
        EXPECT_EQ(pair.front->Left(), pair.shadow->Left());
        // The front label sits one pixel above its shadow.
        EXPECT_EQ(pair.front->Top(), pair.shadow->Top() - 1);
        EXPECT_EQ(pair.front->Width(), pair.shadow->Width());
        EXPECT_EQ(pair.front->Height(), pair.shadow->Height());
        EXPECT_EQ(pair.front->Text(), pair.shadow->Text());
        EXPECT_EQ(pair.front->Bold(), pair.shadow->Bold());
        // Later in the children list means drawn over the shadow.
        EXPECT_GT(stack.indexOf(fw::testing::WidgetOf(*pair.front)), stack.indexOf(fw::testing::WidgetOf(*pair.shadow)));
        EXPECT_EQ(pair.front->LabelWidgetPtr()->palette().color(QPalette::WindowText), QColor(Qt::white));
        EXPECT_EQ(pair.shadow->LabelWidgetPtr()->palette().color(QPalette::WindowText), QColor(Qt::black));
        // The front label paints no background, so the black shadow shows through below the white
        // text.
        EXPECT_FALSE(pair.front->LabelWidgetPtr()->autoFillBackground());
    }
    EXPECT_EQ(dice().Lukkoteksti[2]->Text(), QStringLiteral("Hold"));
}

TEST_F(Window1LayoutTest, TimersHaveTheirPeriodsAndOnlyTheComputerTurnTimerRuns)
{
    StartProgram();
    using Accuracy = fw::Timer::Accuracy;
    // The spin's eleven 150 ms steps must all come before its 1700 ms stop: no slack for either.
    const struct {
        fw::Timer* timer;
        int period;
        fw::Timer::Mode mode;
        Accuracy accuracy;
    } timers[] = {
        {dice().Timer1, 1000, fw::Timer::Mode::Multiple, Accuracy::Coarse},
        {dice().TimerNopanPyoritys, 150, fw::Timer::Mode::Off, Accuracy::Precise},
        {dice().TimerNoppapyorityksenAjoittaja, 1700, fw::Timer::Mode::Off, Accuracy::Precise},
    };
    // Timer1 runs repeatedly from start-up, while both spin timers stay off until a roll.
    for (const auto& t : timers) {
        SCOPED_TRACE(t.timer->Name().toStdString());
        EXPECT_EQ(t.timer->Period(), t.period);
        EXPECT_EQ(t.timer->RunMode(), t.mode);
        EXPECT_EQ(t.timer->TimerAccuracy(), t.accuracy);
    }
}

TEST_F(Window1LayoutTest, TheGameStateControlIsAHiddenTextOutsideTheWindow)
{
    StartProgram();
    EXPECT_FALSE(dice().status->Visible());
    EXPECT_FALSE(dice().status->Enabled());
    // The bottom edge is above the window: -51 + 21 = -30.
    EXPECT_LT(dice().status->Top() + dice().status->Height(), 0);
    EXPECT_EQ(dice().status->Text(), QStringLiteral("«0»«1»"));
    // Six characters: two single-digit counts, each inside a pair of guillemets.
    EXPECT_EQ(dice().status->Text().size(), 6);
}

TEST_F(Window1LayoutTest, WindowIsAFixedDarkRedWindowWithOnlyACloseBox)
{
    StartProgram();
    EXPECT_EQ(dice().Title(), QStringLiteral("Zorvo"));
    // The window size is fixed at 265 by 398.
    EXPECT_EQ(dice().Width(), 265);
    EXPECT_EQ(dice().Height(), 398);
    const Qt::WindowFlags flags = fw::testing::FrameOf(dice())->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowFullscreenButtonHint));
    // The content area fills its background with RGB 149, 3, 6.
    EXPECT_EQ(fw::testing::ContentOf(dice())->palette().color(QPalette::Window), QColor(149, 3, 6));
    EXPECT_TRUE(fw::testing::ContentOf(dice())->autoFillBackground());
}

TEST_F(Window1LayoutTest, OpenedWindowShowsDiceHoldsPromptAndPlayerCount)
{
    StartProgram();
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // Every die shows a face at opening, drawn during start-up.
        EXPECT_NE(faces()[i], 0);
        EXPECT_FALSE(dice().noppa[i]->Value());
        EXPECT_FALSE(dice().Lukko[i]->Value());
        EXPECT_TRUE(dice().Lukko[i]->Caption().isEmpty());
    }
    for (const fw::Label* label : dice().Lukkoteksti)
        EXPECT_EQ(label->Text(), QString());
    for (const fw::Label* label : dice().pelaajamaaraotsi)
        EXPECT_EQ(label->Text(), QStringLiteral("Number of Players:"));
    EXPECT_EQ(prompt(), QStringLiteral("Player 1   —   First roll."));
    // Combo rows 0..3 read as counts 1..4.
    EXPECT_EQ(dice().pelaajaluku->RowCount(), 4);
    for (int row = 0; row < 4; ++row) {
        fw::testing::ComboOf(*dice().pelaajaluku)->setCurrentIndex(row);
        EXPECT_EQ(dice().pelaajaluku->Text(), QString::number(row + 1));
    }
}

TEST_F(Window1LayoutTest, TheSavedPositionPlacesBothWindowsNoHigherThan50AndNoFurtherLeftThan10)
{
    const struct {
        qint64 savedTop, savedLeft;
        int top, left, cardLeft;
    } cases[] = {
        {0, 0, 50, 10, 290},      // nothing saved
        {49, 9, 50, 10, 290},     // one short of the limits
        {50, 10, 50, 10, 290},    // on the limits
        {51, 11, 51, 11, 291},    // one past them
        {300, 400, 300, 400, 680},
        {-20, -5, 50, 10, 290},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "saved top " << c.savedTop << ", left " << c.savedLeft);
        // NextCase runs before each case here, so the split start-up below begins from a clean
        // state.
        NextCase();
        _EarlyStartup();
        app().Event_Open();
        // As in startWithSavedCount, the saved position is written after Event_Open so that
        // _LateStartup reads these values.
        app().dorviW1top = c.savedTop;
        app().dorviW1left = c.savedLeft;
        _LateStartup();
        EXPECT_EQ(dice().Top(), c.top);
        EXPECT_EQ(dice().Left(), c.left);
        EXPECT_EQ(card().Top(), c.top);
        EXPECT_EQ(card().Left(), c.cardLeft);
    }
}

TEST_F(Window1LayoutTest, LabelsAreBoldExactlyOnAModernSystem)
{
    const struct {
        std::optional<qint64> version;
        bool bold;
    } cases[] = {{0x1000, true}, {0x0fff, false}, {std::nullopt, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version.value_or(-1));
        // Set before StartProgram so that start-up sees this version.
        fw::testing::SetSystemVersion(c.version);
        StartProgram();
        for (const fw::Label* label : dice().Lukkoteksti)
            EXPECT_EQ(label->Bold(), c.bold);
        for (const fw::Label* label : dice().naytto)
            EXPECT_EQ(label->Bold(), c.bold);
        for (const fw::Label* label : dice().pelaajamaaraotsi)
            EXPECT_EQ(label->Bold(), c.bold);
        NextCase();
    }
}

TEST_F(Window1LayoutTest, ButtonPicturesFollowTheLanguageCodeOfTheTexts)
{
    const struct {
        const char* language;
        fw::PicturePtr roll;
        fw::PicturePtr newGame;
    } cases[] = {
        {"fi", painArvontaFi(), painUusipeliFi()},
        {"en", painArvontaEn(), painUusipeliEn()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The language is set before start-up, where the roll and new-game pictures are chosen.
        fw::testing::SetUserLanguage(QString::fromLatin1(c.language));
        StartProgram();
        EXPECT_EQ(dice().BevelButton1->Icon(), c.roll);
        EXPECT_EQ(dice().BevelButton3->Icon(), c.newGame);
        NextCase();
    }
}
