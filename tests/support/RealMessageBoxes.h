#pragma once
// Real message boxes, shown and waited on as the program does, for the roads where what matters
// is what happens while a box's own event loop runs.

#include "framework/MessageBox.h"
#include "framework/TextUtil.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <utility>

namespace testing_support {

/// While it lives, message boxes are shown for real. Each box, from inside its own event loop,
/// runs `whileShown` (what the events that come meanwhile would do), has the deletions that
/// those asked for carried out, and is then answered with OK, when it is still there.
class RealMessageBoxes {
public:
    explicit RealMessageBoxes(std::function<void()> whileShown = {})
        : whileShown_(std::move(whileShown))
    {
        fw::testing::RecordMessageBoxes(false);
        // A quit in an earlier test of the process marks the thread as quitting, and then every
        // event loop, a box's among them, ends as it begins. The application's own loop clears
        // the mark when it starts and when it returns.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        // Looks for a new box each time the event loop comes round, the box's own among them.
        QObject::connect(&look_, &QTimer::timeout, &look_, [this] { answer(); });
        look_.start(0);
    }
    ~RealMessageBoxes() { fw::testing::RecordMessageBoxes(true); }
    RealMessageBoxes(const RealMessageBoxes&) = delete;
    RealMessageBoxes& operator=(const RealMessageBoxes&) = delete;

    /// The texts of the boxes shown so far.
    const QStringList& texts() const { return texts_; }
    /// How many boxes were still there to be answered.
    int answered() const { return answered_; }

private:
    void answer()
    {
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!shown || shown == last_)
            return;
        last_ = shown;
        const QPointer<QMessageBox> box = shown;
        texts_ << fw::AllowLineBreaks(box->text());
        if (whileShown_)
            whileShown_();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!box)
            return;
        ++answered_;
        box->button(QMessageBox::Ok)->click();
    }

    std::function<void()> whileShown_;
    QTimer look_;
    QPointer<QMessageBox> last_;
    QStringList texts_;
    int answered_ = 0;
};

} // namespace testing_support
