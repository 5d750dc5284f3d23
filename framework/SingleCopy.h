#pragma once

#include "framework/FolderItem.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QDeadlineTimer;
class QLocalSocket;
class QLockFile;

namespace fw {

class CopySocket;

/// Keeps a folder to one running copy of the program.
///
/// On this computer the copy is the one that listens on the folder's socket, in a folder only its
/// user can reach, for later starts asking it to bring its windows to the front: taking the
/// socket's name is the step only one start can make (CopySocket), so two starts never both run,
/// however they are timed, and whatever lock file there is. A later start asks the copy that
/// listens; one that takes the connection is alive, even when it does not answer (stopped, or
/// busy), and a later start never runs beside it. A copy on its way, still through its start
/// (MarkStarted not called yet) or out (its quit has begun, a save may be slow), is waited for,
/// however slow, within a generous bound; one that runs and does not answer in a few seconds,
/// counted from the moment it was seen to arrive, is told of. A copy that is quitting (or has a
/// quit signal on its way) closes the connection unanswered (unless a message box of its quit
/// waits for the person: that comes to the front), and the later start tries again once it has
/// gone.
///
/// For copies on other computers that share the folder, the copy that listens also holds a lock
/// file in the folder. A lock left by a copy that ended without releasing it is taken over, and so
/// is one left empty or garbled, once it is a few seconds old. A copy that cannot make a lock (a
/// full disk, a folder that cannot be written) runs without one, and so does one that cannot take
/// over a lock that is plainly nobody's for the same reasons.
class SingleCopy : public QObject {
    Q_OBJECT
public:
    enum class Claim {
        /// This copy holds the folder.
        Taken,
        /// No lock can be made in the folder (a full disk, a folder that cannot be written): this
        /// copy runs without a lock, the only one on this computer all the same.
        NoLock,
        /// Another copy holds the folder, came to the front and said so.
        OtherCopyAsked,
        /// Another copy on this computer holds the folder but did not answer in time (stopped,
        /// hung or busy).
        OtherCopyUnreachable,
        /// The lock is held by a copy this start cannot ask (one on another computer that shares
        /// the folder), or cannot be read, and did not go in time.
        LockedElsewhere,
    };

    /// `lockName` is the lock file's name inside `folder`.
    SingleCopy(const FolderItem& folder, const QString& lockName, QObject* parent);
    ~SingleCopy() override;

    Claim TryClaim();
    /// The start is done: from now on this copy answers a later start at once. Not for a copy
    /// whose quit has come meanwhile.
    void MarkStarted();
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
    std::optional<Claim> claimOnce(const QDeadlineTimer& patience);
    /// The lock, once this start has the socket (or none can be made): other computers' copies.
    Claim claimLock();
    /// The lock file is there but its content cannot be read, and was made long enough ago that
    /// it never will be.
    bool lockIsUnreadableAndOld() const;
    /// The lock is plainly nobody's: a plain file no process holds open and locked, which this
    /// computer's copy whose process has gone left, or which cannot be read and is old.
    bool lockIsStale() const;
    /// Removes such a lock unless another start is removing it or a copy still holds it open.
    bool removeUnreadableLock();
    /// Asks the copy that listens for this folder to come to the front. A copy that is still
    /// starting may take until `patience` expires to answer.
    Reply askRunningCopy(const QDeadlineTimer& patience);
    /// Waits for the answer of the copy asked on `socket`: true once it came, false once the copy
    /// closed the connection unanswered, nothing when the copy did not answer in time.
    std::optional<bool> awaitCopy(QLocalSocket& socket, const QDeadlineTimer& patience) const;
    void answer(QLocalSocket* socket);

    QString lockPath_;
    QString serverName_;
    std::unique_ptr<QLockFile> lock_;
    CopySocket* socket_ = nullptr;
};

/// Shows the program's visible windows and its main window (restored when minimised) in front
/// of other programs; the main window, or else the newest of them, gets the focus.
void BringWindowsToFront();

} // namespace fw

namespace fw::testing {
/// How long a later start waits for the running copy's answer (nothing: the program's own time).
void SetRunningCopyAnswerTime(std::optional<int> milliseconds);
/// How long a later start waits for a copy on its way in or out (nothing: the program's own time).
void SetCopyPatience(std::optional<int> milliseconds);
} // namespace fw::testing
