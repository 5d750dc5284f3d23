#include "support/FakeLauncher.h"
#include "support/HostWindow.h"
#include "support/RealMessageBoxes.h"

#include "framework/MessageBox.h"
#include "framework/Window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

using fwtest::HostWindow;
using testing_support::RealMessageBoxes;
using testing_support::RunEventsUntil;

namespace {

/// Newer Qt posts only the first deferred delete an object asks for, even when that one did not
/// delete it: every later one is dropped here.
class OnlyTheFirstDeferredDelete : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        return event->type() == QEvent::DeferredDelete && ++deferredDeletes_ > 1;
    }

private:
    int deferredDeletes_ = 0;
};

class WindowLifetime : public ::testing::Test {
protected:
    void TearDown() override { fw::testing::DestroyAllWindows(); }
};

/// A window closed while message boxes wait, one inside the other when `nested`, from inside the
/// innermost box's event loop (which also carries out every deletion asked for by then). Each box
/// is shown by code running from an event, as a menu command is; each checks the window once its
/// box has returned. The window goes all the same where Qt posts only its first deferred delete.
TEST_F(WindowLifetime, AWindowClosedWhileABoxWaitsGoesOnlyOnceTheCodeThatShowedTheBoxHasReturned)
{
    for (const bool nested : {false, true}) {
        SCOPED_TRACE(nested ? "a box inside a box" : "one box");
        const QPointer<HostWindow> window = HostWindow::Create();
        OnlyTheFirstDeferredDelete newerQt;
        window->installEventFilter(&newerQt);
        window->Show();
        int boxes = 0;
        bool aliveAfterEveryBox = true;
        bool done = false;
        {
            QObject context;
            RealMessageBoxes answering([&] {
                ++boxes;
                if (!nested) {
                    window->Close();
                    return;
                }
                // The inner box is answered from its own loop by a timer of its own (a timer
                // never fires inside its own handler).
                QTimer::singleShot(0, &context, [&] {
                    ++boxes;
                    window->Close();
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    if (auto* inner = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                        inner->button(QMessageBox::Ok)->click();
                });
                fw::MsgBox(QStringLiteral("the inner box"));
                aliveAfterEveryBox = aliveAfterEveryBox && window;
            });
            QTimer::singleShot(0, &context, [&] {
                fw::MsgBox(QStringLiteral("the outer box"));
                aliveAfterEveryBox = aliveAfterEveryBox && window;
                done = true;
            });
            ASSERT_TRUE(RunEventsUntil([&] { return done; }));
        }
        EXPECT_EQ(boxes, nested ? 2 : 1);
        EXPECT_TRUE(aliveAfterEveryBox) << "the window was deleted under the code that showed a box";
        ASSERT_TRUE(window);
        EXPECT_TRUE(window->IsClosed());
        EXPECT_FALSE(window->Visible()) << "it is hidden as it closes";
        EXPECT_TRUE(RunEventsUntil([&] { return window.isNull(); })) << "it goes after all";
    }
}

} // namespace
