#pragma once

#include "framework/FolderItem.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QDeadlineTimer;
class QLocalServer;
class QLockFile;

namespace fw {

/// Keeps a folder to one running copy of the program. The copy that claims it holds a lock
/// file there (a lock left by a copy that ended without releasing it is taken over, and so is
/// one left empty or garbled, once it is a few seconds old) and
/// listens, on a socket only its own user can reach, for later starts asking it to bring its
/// windows to the front; it answers each such request, and a later start that gets no answer
/// within a short time (the copy hangs, or listens where this one cannot reach it) reports it.
/// A copy that cannot make a lock (a full disk) listens all the same, so every start asks on the
/// socket before it runs: without a lock, with a lock it has just taken, or before it removes a
/// lock it cannot read (one replaced under its running copy). A copy whose socket takes the
/// connection is alive, whatever lock there is: a later start never runs beside it. One that is
/// quitting closes the connection unanswered, and the later start tries again once it has gone.
class SingleCopy : public QObject {
    Q_OBJECT
public:
    enum class Claim {
        /// This copy holds the folder.
        Taken,
        /// No lock can be made in the folder (a full disk, a folder that cannot be written) and no
        /// copy answers: this copy runs without a lock, listening for later starts all the same.
        NoLock,
        /// Another copy holds the folder, came to the front and said so.
        OtherCopyAsked,
        /// Another copy holds the folder but did not answer in time.
        OtherCopyUnreachable,
    };

    /// `lockName` is the lock file's name inside `folder`.
    SingleCopy(const FolderItem& folder, const QString& lockName, QObject* parent);
    ~SingleCopy() override;

    Claim TryClaim();
    /// Where the lock file is (whether or not this copy holds it).
    QString LockPath() const { return lockPath_; }
    /// The socket on which a later start reaches the copy that holds the folder.
    QString ServerName() const { return serverName_; }

private:
    /// What came of asking the copy that listens for this folder.
    enum class Reply {
        /// It came to the front.
        Answered,
        /// It took the connection but did not answer in time: it hangs or is stopped.
        Silent,
        /// It closed the connection unanswered: it is quitting.
        Closed,
        /// Nothing listens.
        Nobody,
    };

    /// One try; nothing when the copy that holds the folder is on its way out.
    std::optional<Claim> claimOnce();
    /// The lock can be taken (its holder has let go) by `deadline`.
    bool lockGoesBy(const QDeadlineTimer& deadline) const;
    /// The lock file is there but its content cannot be read, and was made long enough ago that
    /// it never will be.
    bool lockIsUnreadableAndOld() const;
    /// Removes such a lock unless another start is removing it or a copy still holds it open.
    bool removeUnreadableLock();
    /// Asks the copy that listens for this folder to come to the front. A copy may take
    /// `startingMs` more to start listening.
    Reply askRunningCopy(qint64 startingMs);
    void listen();
    void acceptRequests();

    QString lockPath_;
    QString serverName_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer* server_ = nullptr;
};

/// Shows the program's visible windows and its main window (restored when minimised) in front
/// of other programs; the main window, or else the newest of them, gets the focus.
void BringWindowsToFront();

} // namespace fw

namespace fw::testing {
/// How long a later start waits for the running copy's answer (nothing: the program's own time).
void SetRunningCopyAnswerTime(std::optional<int> milliseconds);
} // namespace fw::testing
