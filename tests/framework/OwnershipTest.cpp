/*
 * Checks who deletes what among a window, its controls and the Qt widgets behind them. Controls
 * must go while their widgets still exist, a list's item delegate goes with the window, and a
 * widget that outlives its control must not call that control's handlers. Framework widget classes
 * must also report their own class names through Qt's meta-object. Every test uses the `window`
 * from the HostWindowTest fixture and may delete it itself.
 */
#include "support/HostWindow.h"
#include "support/Text.h"

#include "framework/BevelButton.h"
#include "framework/Canvas.h"
#include "framework/CheckBox.h"
#include "framework/Label.h"
#include "framework/ListBox.h"
#include "framework/ListBoxView.h"
#include "framework/PopupMenu.h"
#include "framework/PushButton.h"
#include "framework/TestingWidgets.h"
#include "framework/TextArea.h"
#include "framework/TextField.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace fw;

namespace {

class Ownership : public fwtest::HostWindowTest {};

/// A control that notes, as it goes, whether its widget is still there.
class Probe : public Control {
public:
    // The control gets a new QWidget, and widget_ watches it through a QPointer, which becomes
    // null if Qt deletes the widget.
    Probe(Window* owner, const QString& name, int index, bool* widgetThere)
        : Control(owner, name, index, new QWidget), widget_(Widget()), widgetThere_(widgetThere)
    {
    }
    // Writes through the caller's pointer, so that bool must outlive the probe.
    ~Probe() override { *widgetThere_ = !widget_.isNull(); }

private:
    QPointer<QWidget> widget_;
    bool* widgetThere_;
};

TEST_F(Ownership, AWindowDeletesItsControlsBeforeTheWidgetsTheyPointAt)
{
    bool widgetThere = false;
    window->Put<Probe>("probe", -1, &widgetThere);
    // If the window deleted its widgets first, the QPointer would be null by the time the probe's
    // destructor runs, and the flag would stay false.
    delete window;
    EXPECT_TRUE(widgetThere);
}

TEST_F(Ownership, AListsItemDelegateGoesWithTheList)
{
    ListBox& list = window->Put<ListBox>("ListBox1");
    // A QPointer becomes null when the delegate is deleted, which is what the final check reads.
    const QPointer<QAbstractItemDelegate> delegate = fw::testing::ViewOf(list)->itemDelegate();
    ASSERT_FALSE(delegate.isNull());
    delete window;
    EXPECT_TRUE(delegate.isNull());
}

TEST_F(Ownership, AWidgetThatOutlivesItsControlRunsNoneOfItsHandlers)
{
    // Each case makes a control that no window adopts, so its widget stays after the control has
    // gone; then the widget signals what would have run the control's handler.
    int runs = 0;
    const struct {
        const char* name;
        // make builds a control whose handler counts into n and returns its widget. The unique_ptr
        // destroys the control when the lambda returns, so the widget is left without it.
        std::function<QWidget*(int&)> make;
        std::function<void(QWidget*)> signal;
    } cases[] = {
        {"bevel button",
         [this](int& n) {
             auto control = std::make_unique<BevelButton>(window, "b");
             control->Action = [&n](BevelButton&) { ++n; };
             return fw::testing::WidgetOf(*control);
         },
         [](QWidget* w) { static_cast<QAbstractButton*>(w)->click(); }},
        {"check box",
         [this](int& n) {
             auto control = std::make_unique<CheckBox>(window, "c");
             control->Action = [&n](CheckBox&) { ++n; };
             return fw::testing::WidgetOf(*control);
         },
         [](QWidget* w) { static_cast<QCheckBox*>(w)->setChecked(true); }},
        {"popup menu",
         [this](int& n) {
             auto control = std::make_unique<PopupMenu>(window, "p");
             control->AddRows({"1", "2"});
             control->Change = [&n](PopupMenu&) { ++n; };
             return fw::testing::WidgetOf(*control);
         },
         [](QWidget* w) { static_cast<QComboBox*>(w)->setCurrentIndex(1); }},
        {"push button",
         [this](int& n) {
             auto control = std::make_unique<PushButton>(window, "ok");
             control->Action = [&n](PushButton&) { ++n; };
             return fw::testing::WidgetOf(*control);
         },
         [](QWidget* w) { static_cast<QAbstractButton*>(w)->click(); }},
        {"text field",
         [this](int& n) {
             auto control = std::make_unique<TextField>(window, "t");
             control->TextChange = [&n](TextField&) { ++n; };
             return fw::testing::WidgetOf(*control);
         },
         [](QWidget* w) { QTest::keyClicks(w, "a"); }},
        {"text area",
         [this](int& n) {
             auto control = std::make_unique<TextArea>(window, "s");
             // The signal lambda below finds this editor as a child of the widget; without this
             // call it would find none.
             control->SetVisible(true); // builds its editor
             control->TextChange = [&n](TextArea&) { ++n; };
             return fw::testing::WidgetOf(*control);
         },
         [](QWidget* w) {
             auto* editor = w->findChild<QPlainTextEdit*>();
             // An ASSERT inside this lambda ends only the lambda, and the failure is still
             // recorded against the case.
             ASSERT_NE(editor, nullptr);
             editor->setPlainText("x");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        runs = 0;
        // The test owns the orphaned widget from here and deletes it at the end of each case.
        const std::unique_ptr<QWidget> widget(c.make(runs));
        c.signal(widget.get());
        // A count above zero means a handler ran after its control was destroyed.
        EXPECT_EQ(runs, 0);
    }
}

TEST_F(Ownership, EveryWidgetClassOfTheFrameworkIsKnownToQt)
{
    // Qt's casts, style sheets and inspection tools see a widget's class only through its
    // meta-object.
    const struct { QWidget* widget; const char* className; } cases[] = {
        {fw::testing::WidgetOf(window->Put<Label>("l")), "fw::LabelWidget"},
        {fw::testing::WidgetOf(window->Put<Canvas>("c")), "fw::CanvasWidget"},
        {fw::testing::WidgetOf(window->Put<BevelButton>("b")), "fw::BevelButtonWidget"},
        {fw::testing::WidgetOf(window->Put<PopupMenu>("p")), "fw::PopupMenuWidget"},
        {fw::testing::WidgetOf(window->Put<ListBox>("list")), "fw::ListBoxView"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        // EXPECT_STREQ compares the text of the names, not the pointers.
        EXPECT_STREQ(c.widget->metaObject()->className(), c.className);
    }
}

} // namespace
