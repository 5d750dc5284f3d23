/*
 * Tests the framework's controls placed by name, and optionally by index, in a host window. Each
 * test records handler runs in a local vector or in the fixture's log. It drives the controls
 * either from code or with QTest key, mouse and wheel events sent to the underlying Qt widget,
 * which it reaches through the testing accessors. The tests fix when handlers run: synchronously,
 * once per write or per actual change, and never for wheel turns or added rows. They also fix how
 * a label pairs mouse-down with mouse-up, how control-array members are named, how a one-line
 * label shrinks its font, and which controls Tab can reach.
 */
#include "support/HostWindow.h"
#include "support/Text.h"

#include "framework/CheckBox.h"
#include "framework/Label.h"
#include "framework/PopupMenu.h"
#include "framework/PushButton.h"
#include "framework/TestingWidgets.h"
#include "framework/TextArea.h"
#include "framework/TextField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace fw;

namespace {

// Adds a shared string log for tests that check the order in which nested handlers run.
class Controls : public fwtest::HostWindowTest {
protected:
    std::vector<std::string> log;
};

TEST_F(Controls, TextWrittenFromCodeRunsTheChangeHandlerBeforeTheWriteReturns)
{
    // The game-state observer pattern: one text's handler writes another text, whose handler has
    // to have run before the outer handler goes on.
    auto& state = window->Put<TextArea>("status");
    auto& field = window->Put<TextField>("name");
    state.TextChange = [&](TextArea& area) {
        log.push_back("state:" + area.Text().toStdString());
        field.SetText(area.Text() + "!");
        log.push_back("state done");
    };
    field.TextChange = [&](TextField& f) { log.push_back("field:" + f.Text().toStdString()); };

    // SetText on the area runs its handler, which in turn writes the field. The field's handler
    // therefore runs in between, giving "field:ab!" before "state done".
    state.SetText("ab");
    EXPECT_EQ(log, (std::vector<std::string>{"state:ab", "field:ab!", "state done"}));
    EXPECT_EQ(field.Text(), QStringLiteral("ab!"));
}

TEST_F(Controls, EveryTextAreaWriteRunsItsHandlerOnceAlsoForTheSameText)
{
    auto& area = window->Put<TextArea>("status");
    std::vector<QString> seen;
    area.TextChange = [&](TextArea& a) { seen.push_back(a.Text()); };
    // Two equal texts in a row, then two empty ones. Each write still runs the handler, so the
    // text staying the same suppresses nothing.
    for (const QString& text : {QStringLiteral("x"), QStringLiteral("x"), QString(), QString()})
        area.SetText(text);
    EXPECT_EQ(seen, (std::vector<QString>{"x", "x", "", ""}));
}

TEST_F(Controls, TypingIntoATextFieldRunsItsHandler)
{
    auto& field = window->Put<TextField>("name");
    int runs = 0;
    field.TextChange = [&](TextField&) { ++runs; };
    window->Show();
    QTest::keyClicks(fw::testing::EditOf(field), "Jo");
    // Each typed character is one change, so the two keys of "Jo" run the handler twice.
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(field.Text(), QStringLiteral("Jo"));
}

TEST_F(Controls, CheckBoxValueFromCodeRunsTheActionOncePerChange)
{
    auto& box = window->Put<CheckBox>("lock");
    std::vector<bool> seen;
    box.Action = [&](CheckBox& b) { seen.push_back(b.Value()); };
    // Each step sets a value and gives the whole action log expected afterwards. False on a fresh
    // box and a second true add nothing, so the action runs only when the value actually changes.
    const struct { bool set; std::vector<bool> after; } steps[] = {
        {false, {}}, {true, {true}}, {true, {true}}, {false, {true, false}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.set);
        box.SetValue(step.set);
        EXPECT_EQ(box.Value(), step.set);
        EXPECT_EQ(seen, step.after);
    }
}

TEST_F(Controls, ClickingTheShownCheckBoxRunsTheAction)
{
    auto& box = window->Put<CheckBox>("lock");
    box.SetCaption("Hold");
    box.SetBounds(10, 10, 120, 24);
    std::vector<bool> seen;
    box.Action = [&](CheckBox& b) { seen.push_back(b.Value()); };
    window->Show();
    ASSERT_TRUE(box.Box()->isVisible());

    // The click point comes from the area the current style reports as clickable for this check
    // box, found with a style option built from the widget itself, rather than from a fixed point.
    QStyleOptionButton option;
    option.initFrom(box.Box());
    option.text = box.Box()->text();
    const QRect clickable = box.Box()->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, box.Box());
    QTest::mouseClick(box.Box(), Qt::LeftButton, {}, clickable.center());
    QTest::mouseClick(box.Box(), Qt::LeftButton, {}, clickable.center());
    // Two clicks toggle the box on and then off, and each click runs the action once.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(Controls, PopupMenuRowsFromCodeAndFromTheUser)
{
    auto& menu = window->Put<PopupMenu>("players");
    std::vector<int> seen;
    menu.Change = [&](PopupMenu& m) { seen.push_back(m.ListIndex()); };

    menu.AddRows({"1", "2", "3"});
    EXPECT_EQ(menu.RowCount(), 3);
    // Adding rows selects nothing: the index is -1, the text is empty and Change does not run.
    EXPECT_EQ(menu.ListIndex(), -1);
    EXPECT_EQ(menu.Text(), QString());
    EXPECT_TRUE(seen.empty());

    menu.SetListIndex(1);
    EXPECT_EQ(seen, std::vector<int>{1});
    EXPECT_EQ(menu.Text(), QStringLiteral("2"));

    // More rows keep the selection and run nothing.
    menu.AddRows({"4"});
    EXPECT_EQ(menu.ListIndex(), 1);
    EXPECT_EQ(seen, std::vector<int>{1});

    window->Show();
    // Key_Down on the combo moves to row 2 with text "3", and this user change does run Change.
    QTest::keyClick(fw::testing::ComboOf(menu), Qt::Key_Down);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_EQ(menu.Text(), QStringLiteral("3"));
}

TEST_F(Controls, TheMouseWheelNeverChangesAPopupMenusRow)
{
    // The player count must change only by a choice from the list: a wheel turned while the
    // pointer crosses the menu would end the game in progress without a question.
    auto& menu = window->Put<PopupMenu>("players");
    menu.AddRows({"1", "2", "3", "4"});
    menu.SetListIndex(1);
    menu.SetBounds(10, 10, 60, 24);
    int changes = 0;
    menu.Change = [&](PopupMenu&) { ++changes; };
    window->Show();
    ASSERT_TRUE(fw::testing::ComboOf(menu)->isVisible());

    const QPointF at = QRectF(fw::testing::ComboOf(menu)->rect()).center();
    // Deltas in both directions, including a triple step of 360, are sent straight to the combo.
    // After each one the row must still be 1.
    for (const int delta : {-120, -120, 120, 360}) {
        SCOPED_TRACE(delta);
        QWheelEvent wheel(at, fw::testing::ComboOf(menu)->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(fw::testing::ComboOf(menu), &wheel);
        EXPECT_EQ(menu.ListIndex(), 1);
    }
    EXPECT_EQ(changes, 0);
}

TEST_F(Controls, LabelMouseUpOnlyAfterAMouseDownThatReturnedTrue)
{
    // Each case says whether a down handler exists, what it answers, and how many mouse-ups must
    // follow one press and release.
    const struct { const char* name; bool hasDown; bool downAnswer; int ups; } cases[] = {
        {"down returns true", true, true, 1},
        {"down returns false", true, false, 0},
        {"no down handler", false, false, 0},
    };
    window->Show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh label is put for each case under the case's own name, so the cases share no
        // control.
        auto& label = window->Put<Label>(QString::fromLatin1(c.name));
        label.SetText("Ones");
        label.SetBounds(10, 40, 100, 20);
        label.SetVisible(true);
        int downs = 0;
        std::vector<QPoint> ups;
        if (c.hasDown)
            label.MouseDown = [&](Label&, int, int) { ++downs; return c.downAnswer; };
        label.MouseUp = [&](Label&, int x, int y) { ups.emplace_back(x, y); };

        QTest::mousePress(label.LabelWidgetPtr(), Qt::LeftButton, {}, QPoint(5, 6));
        QTest::mouseRelease(label.LabelWidgetPtr(), Qt::LeftButton, {}, QPoint(7, 8));
        EXPECT_EQ(downs, c.hasDown ? 1 : 0);
        ASSERT_EQ(static_cast<int>(ups.size()), c.ups);
        if (c.ups) {
            // The up handler gets the release position (7, 8), not the press position (5, 6).
            EXPECT_EQ(ups.front(), QPoint(7, 8));
        }

        // A release without a new press is no mouse-up.
        QTest::mouseRelease(label.LabelWidgetPtr(), Qt::LeftButton, {}, QPoint(7, 8));
        EXPECT_EQ(static_cast<int>(ups.size()), c.ups);
        // The handlers capture this iteration's locals by reference, so they are cleared before
        // those locals go out of scope.
        label.MouseDown = nullptr;
        label.MouseUp = nullptr;
    }
}

TEST_F(Controls, ControlArrayMembersShareOneHandlerAndKnowTheirIndex)
{
    std::vector<int> seen;
    const auto handler = [&](CheckBox& member) { seen.push_back(member.Index()); };
    for (int i = 0; i < 3; ++i)
        window->Put<CheckBox>("lock", i).Action = handler;
    auto& single = window->Put<Label>("status");

    static_cast<CheckBox*>(window->FindControl("lock", 2))->SetValue(true);
    static_cast<CheckBox*>(window->FindControl("lock", 0))->SetValue(true);
    // The log follows the order of the SetValue calls, and each member reports its own index: 2,
    // then 0.
    EXPECT_EQ(seen, (std::vector<int>{2, 0}));

    // The bare name finds no array member; a member is reached only through its index.
    EXPECT_EQ(window->FindControl("lock"), nullptr);
    // A member's Qt object name is the name, an underscore and the index, e.g. "lock_1". A single
    // control keeps the bare name and has index -1.
    EXPECT_EQ(fw::testing::WidgetOf(*window->FindControl("lock", 1))->objectName(), QStringLiteral("lock_1"));
    EXPECT_EQ(fw::testing::FrameOf(*window)->findChild<QCheckBox*>("lock_2"), fw::testing::WidgetOf(*window->FindControl("lock", 2)));
    EXPECT_EQ(single.Index(), -1);
    EXPECT_EQ(fw::testing::WidgetOf(single)->objectName(), QStringLiteral("status"));
}

} // namespace

TEST_F(Controls, AOneLineLabelShrinksItsFontToFitWhenItIsDrawn)
{
    window->Show();
    // A short text fits at 12 pixels. The long text overflows the 80-pixel width on one line, so
    // its font must shrink. With multiline the text wraps instead and keeps 12.
    const struct { const char* text; bool multiline; bool shrinks; } cases[] = {
        {"Ones", false, false},
        {"Pelaajamäärä ja vielä paljon pidempi käännös", false, true},
        {"Pelaajamäärä ja vielä paljon pidempi käännös", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.text << (c.multiline ? " (multiline)" : ""));
        auto& label = window->Put<Label>(QStringLiteral("fit"));
        label.SetBounds(10, 40, 80, 40);
        label.SetFontPixelSize(12);
        label.SetMultiline(c.multiline);
        label.SetText(QString::fromUtf8(c.text));
        label.SetVisible(true);
        auto* widget = static_cast<QLabel*>(fw::testing::WidgetOf(label));
        // The fit is worked out when the label is drawn, so grab() forces a paint before the pixel
        // size is read.
        widget->grab(); // draws it
        const int shown = widget->font().pixelSize();
        EXPECT_EQ(shown < 12, c.shrinks) << shown;
        EXPECT_GE(shown, 8);
        // Shrinking stops at 8 pixels. Only above that floor must the text's advance fit within
        // the label's 80 pixels.
        if (c.shrinks && shown > 8) {
            EXPECT_LE(QFontMetrics(widget->font()).horizontalAdvance(widget->text()), 80);
        }
    }
}

namespace {

TEST_F(Controls, TheKeyboardReachesOnlyControlsInsideTheWindow)
{
    auto& field = window->Put<TextField>(QStringLiteral("EditField1"));
    field.SetBounds(20, 20, 200, 22);
    auto& hidden = window->Put<PushButton>(QStringLiteral("PushButton1"));
    // Placed at y -55 with height 20, the button lies wholly above the window's top edge.
    hidden.SetBounds(0, -55, 80, 20);
    auto& wide = window->Put<PushButton>(QStringLiteral("PushButton2"));
    wide.SetBounds(400, 280, 80, 20); // partly inside: the mouse can reach it
    const QWidget* hiddenButton = fw::testing::ButtonOf(hidden);
    const QWidget* wideButton = fw::testing::ButtonOf(wide);
    // Key events need the window to be active, so the test stops if it cannot be brought to the
    // front.
    ASSERT_TRUE(fwtest::BringToFront(*window));

    // Starting from the focused widget, six Tab presses record where focus lands each time. With
    // only three controls this passes every reachable one at least once.
    const auto tabStops = [] {
        std::vector<const QWidget*> stops;
        for (int step = 0; step < 6; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            stops.push_back(QApplication::focusWidget());
        }
        return stops;
    };
    fw::testing::WidgetOf(field)->setFocus();
    std::vector<const QWidget*> stops = tabStops();
    EXPECT_EQ(std::count(stops.begin(), stops.end(), hiddenButton), 0);
    EXPECT_GT(std::count(stops.begin(), stops.end(), wideButton), 0);

    // Moved into the window it is a control like any other; the window shrunk under the other,
    // that one is out of reach.
    hidden.SetBounds(20, 60, 80, 20);
    // The window shrinks to 300 by 200, so the button starting at x 400 now lies wholly outside
    // it.
    window->SetWidth(300);
    window->SetHeight(200);
    fw::testing::WidgetOf(field)->setFocus();
    stops = tabStops();
    EXPECT_GT(std::count(stops.begin(), stops.end(), hiddenButton), 0);
    EXPECT_EQ(std::count(stops.begin(), stops.end(), wideButton), 0);
}

} // namespace

namespace {

TEST_F(Controls, TabFollowsTheOrderTheWindowSetsAndStopsOnACheckBoxUnlessTheWindowSaysNo)
{
    auto& field = window->Put<TextField>(QStringLiteral("field"));
    field.SetBounds(20, 20, 200, 22);
    auto& right = window->Put<PushButton>(QStringLiteral("right"));
    right.SetBounds(200, 100, 80, 20);
    auto& box = window->Put<CheckBox>(QStringLiteral("box"));
    box.SetBounds(20, 60, 120, 20);
    auto& left = window->Put<PushButton>(QStringLiteral("left"));
    left.SetBounds(20, 100, 80, 20);
    int actions = 0;
    box.Action = [&](CheckBox&) { ++actions; };
    ASSERT_TRUE(fwtest::BringToFront(*window));

    const auto tabStops = [&](Qt::Key key) {
        fw::testing::WidgetOf(field)->setFocus();
        QStringList names;
        for (int step = 0; step < 4; ++step) {
            QTest::keyClick(QApplication::focusWidget(), key);
            names << QApplication::focusWidget()->objectName();
        }
        return names.join(QLatin1Char(' ')).toStdString();
    };
    // Without SetTabOrder, Tab from the field visits the others in the order they were put, then
    // returns to the field.
    EXPECT_EQ(tabStops(Qt::Key_Tab), "right box left field") << "the order of creation";

    // The set cycle is field, box, left, right, and Backtab walks it in reverse from the field.
    window->SetTabOrder({&field, &box, &left, &right});
    EXPECT_EQ(tabStops(Qt::Key_Tab), "box left right field");
    EXPECT_EQ(tabStops(Qt::Key_Backtab), "right left box field");

    fw::testing::WidgetOf(box)->setFocus();
    // Space on the focused box sets it to true and runs the action once, just as a click does.
    QTest::keyClick(fw::testing::WidgetOf(box), Qt::Key_Space);
    EXPECT_TRUE(box.Value()) << "Space toggles it as a click does";
    EXPECT_EQ(actions, 1);

    box.SetTabStop(false);
    // Off the tab chain the box is skipped: from the field, Tab goes left, right, field, then left
    // again.
    EXPECT_EQ(tabStops(Qt::Key_Tab), "left right field left");
    EXPECT_EQ(fw::testing::WidgetOf(box)->focusPolicy(), Qt::NoFocus) << "nor does a click give it the keyboard";

    // Out of the window it is out of reach whatever it says, and inside it gets what it says.
    box.SetBounds(20, -60, 120, 20);
    box.SetTabStop(true);
    EXPECT_EQ(fw::testing::WidgetOf(box)->focusPolicy(), Qt::NoFocus);
    box.SetBounds(20, 60, 120, 20);
    EXPECT_EQ(tabStops(Qt::Key_Tab), "box left right field");
}

} // namespace
