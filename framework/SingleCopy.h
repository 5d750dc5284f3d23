#pragma once

#include "framework/FolderItem.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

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
/// busy), and a later start never runs beside it. A copy that is quitting closes the connection
/// unanswered (unless a message box of its quit waits for the person: that comes to the front),
/// and the later start tries again once it has gone.
///
/// For copies on other computers that share the folder, the copy that listens also holds a lock
/// file in the folder. A lock left by a copy that ended without releasing it is taken over, and so
/// is one left empty or garbled, once it is a few seconds old. A copy that cannot make a lock (a
/// full disk, a folder that cannot be written) runs without one.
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
    /// The lock, once this start has the socket (or none can be made): other computers' copies.
    Claim claimLock();
    /// The lock file is there but its content cannot be read, and was made long enough ago that
    /// it never will be.
    bool lockIsUnreadableAndOld() const;
    /// Removes such a lock unless another start is removing it or a copy still holds it open.
    bool removeUnreadableLock();
    /// Asks the copy that listens for this folder to come to the front. A copy may take
    /// `startingMs` more to answer, for it is still starting.
    Reply askRunningCopy(qint64 startingMs);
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
} // namespace fw::testing
