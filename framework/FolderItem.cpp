#include "framework/FolderItem.h"

#include "BuildConfig.h"
#include "framework/Log.h"
#include "framework/QuitSignals.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Set-aside names tried before giving up; far more than a player ever collects.
constexpr int kMaxAsideNames = 1000;

/// The system's own words for an error number, in the user's language where the system has it.
QString systemReason(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

void setReason(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
}

/// Renames `from` to `to` unless something is already at `to`; on failure `code` holds errno.
bool renameNoReplace(const QString& from, const QString& to, int& code)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
#if defined(Q_OS_LINUX) && defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // Some file systems cannot promise not to replace; they are checked by hand below.
    if (errno != EINVAL && errno != ENOSYS) {
        code = errno;
        return false;
    }
#endif
    const QFileInfo existing(to);
    if (existing.exists() || existing.isSymLink()) {
        code = EEXIST;
        return false;
    }
    if (::rename(source.constData(), target.constData()) == 0)
        return true;
    code = errno;
    return false;
}

/// The `n`th set-aside name of `baseName`: `baseName` itself, then `baseName-2`, `baseName-3`, ...
QString asideName(const QString& baseName, int n)
{
    return n == 1 ? baseName : baseName + QLatin1Char('-') + QString::number(n);
}

/// Renames `from` to the first free name of `baseName`, `baseName-2`, ... in its folder.
std::optional<fw::FolderItem> renameAside(const QString& from, const QString& baseName, QString* error)
{
    const QDir folder = QFileInfo(from).dir();
    for (int n = 1; n <= kMaxAsideNames; ++n) {
        const QString target = folder.filePath(asideName(baseName, n));
        int code = 0;
        if (renameNoReplace(from, target, code))
            return fw::FolderItem(target);
        // Taken names are stepped over; any other failure would repeat for every name.
        if (code != EEXIST && code != ENOTEMPTY) {
            setReason(error, systemReason(code));
            return std::nullopt;
        }
    }
    setReason(error, systemReason(EEXIST));
    return std::nullopt;
}

/// The number a set-aside name of `baseName` carries (1 for `baseName` itself, n for
/// `baseName-n`), or 0 for any other name.
int asideNumber(const QString& name, const QString& baseName)
{
    if (name == baseName)
        return 1;
    if (!name.startsWith(baseName + QLatin1Char('-')))
        return 0;
    bool ok = false;
    const int n = QStringView(name).mid(baseName.size() + 1).toInt(&ok);
    // Only the names renameAside gives: no sign, no leading zero, no blank.
    return ok && n >= 2 && n <= kMaxAsideNames && asideName(baseName, n) == name ? n : 0;
}

/// Whether the plain file at `path` holds exactly `contents` and is not the file `self` (the
/// item under another name). Sizes first: only a file of the same size is read, and only as
/// far as it matches.
bool holdsExactly(const QString& path, const QByteArray& contents, const struct stat& self, bool selfKnown)
{
    // Not through a link, and never waiting on a pipe or a device.
    struct Opened {
        int fd;
        ~Opened()
        {
            if (fd >= 0)
                ::close(fd);
        }
    } const opened{::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
    const int fd = opened.fd;
    if (fd < 0)
        return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size != contents.size())
        return false;
    if (selfKnown && info.st_dev == self.st_dev && info.st_ino == self.st_ino)
        return false;
    constexpr qsizetype kChunk = 64 * 1024;
    QByteArray chunk(kChunk, Qt::Uninitialized);
    qsizetype done = 0;
    for (;;) {
        const ssize_t count = ::read(fd, chunk.data(), static_cast<size_t>(kChunk));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return false;
        if (count == 0)
            return done == contents.size();
        if (count > contents.size() - done
            || std::memcmp(chunk.constData(), contents.constData() + done, static_cast<size_t>(count)) != 0)
            return false;
        done += count;
    }
}

struct Seams {
    QString preferences;
    bool noPreferences = false;
    QString resources;
    QString launcher;
};
Seams& seams()
{
    static Seams s;
    return s;
}

/// One run of the desktop's launcher. When its owner goes first (the program quits while
/// xdg-open still waits for the viewer it started) the launcher is stopped quietly; the viewer,
/// a process of its own, stays open.
class LauncherRun : public QProcess {
public:
    using QProcess::QProcess;
    ~LauncherRun() override
    {
        if (state() == QProcess::NotRunning)
            return;
        kill();
        waitForFinished();
    }
};
} // namespace

namespace fw {

std::optional<FolderItem> FolderItem::PreferencesFolder()
{
    if (seams().noPreferences)
        return std::nullopt;
    if (!seams().preferences.isEmpty())
        return FolderItem(seams().preferences);
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (path.isEmpty())
        return std::nullopt;
    return FolderItem(path);
}

std::optional<FolderItem> FolderItem::ResourceFolder()
{
    QString path = seams().resources;
    if (path.isEmpty()) {
        const QDir programDir(QCoreApplication::applicationDirPath());
#ifdef Q_OS_MACOS
        path = programDir.absoluteFilePath(QStringLiteral("../Resources"));
        if (!QFileInfo(path).isDir())
#endif
            path = programDir.absoluteFilePath(QString::fromUtf8(BuildConfig::kResourceFolderFromProgram));
    }
    const QFileInfo info(path);
    if (!info.isDir())
        return std::nullopt;
    return FolderItem(info.absoluteFilePath());
}

QString FolderItem::Name() const
{
    return QFileInfo(path_).fileName();
}

std::optional<FolderItem> FolderItem::Child(const QString& name) const
{
    // A child is a name inside this folder, never a path that leads out of it.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QChar(0)))
        return std::nullopt;
    return FolderItem(QDir(path_).filePath(name));
}

bool FolderItem::Exists() const
{
    return QFileInfo::exists(path_);
}

bool FolderItem::IsFolder() const
{
    return QFileInfo(path_).isDir();
}

qint64 FolderItem::Length() const
{
    return QFileInfo(path_).size();
}

std::optional<QByteArray> FolderItem::ReadAll(qint64 maxBytes, QString* error) const
{
    const QFileInfo info(path_);
    if (!info.exists()) {
        setReason(error, systemReason(ENOENT));
        return std::nullopt;
    }
    // Opening a pipe or a device could wait for ever: only plain files are read.
    if (!info.isFile()) {
        setReason(error, systemReason(info.isDir() ? EISDIR : EINVAL));
        return std::nullopt;
    }
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) {
        setReason(error, file.errorString());
        return std::nullopt;
    }
    if (file.size() > maxBytes) {
        setReason(error, systemReason(EFBIG));
        return std::nullopt;
    }
    QByteArray data = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        setReason(error, file.errorString());
        return std::nullopt;
    }
    if (data.size() > maxBytes) {
        setReason(error, systemReason(EFBIG));
        return std::nullopt;
    }
    return data;
}

bool FolderItem::ReplaceWith(const QByteArray& data, QString* error) const
{
    const QFileInfo info(path_);
    errno = 0;
    if (!QDir().mkpath(info.absolutePath())) {
        // mkpath meets a plain file on the way as "exists": it is in the way as no folder.
        setReason(error, systemReason(errno == 0 || errno == EEXIST ? ENOTDIR : errno));
        return false;
    }
    QSaveFile file(path_);
    // Unbuffered, so that a failed write is seen here: with Qt's buffering the failure would
    // surface only in commit, which reports success all the same.
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    int code = 0;
    for (qint64 done = 0; written && done < data.size();) {
        // A short write (the disk filled up) is tried again for the rest, which then fails with
        // the system's reason instead of passing as "Unknown error".
        const qint64 count = file.write(data.constData() + done, data.size() - done);
        code = errno;
        if (count <= 0)
            written = false;
        else
            done += count;
    }
    if (written && file.commit())
        return true;
    if (file.error() != QFileDevice::NoError)
        setReason(error, file.errorString());
    else
        setReason(error, systemReason(code != 0 ? code : EIO));
    file.cancelWriting();
    return false;
}

bool FolderItem::MoveTo(const FolderItem& target, QString* error) const
{
    int code = 0;
    if (renameNoReplace(path_, target.path_, code))
        return true;
    setReason(error, systemReason(code));
    return false;
}

std::optional<FolderItem> FolderItem::MoveAside(const QString& baseName, QString* error) const
{
    return renameAside(path_, baseName, error);
}

std::optional<FolderItem> FolderItem::CopyAside(const QByteArray& contents, const QString& baseName,
                                                QString* error) const
{
    // Written under a passing name first, so that no copy is ever seen, or left, in part.
    QTemporaryFile file(QFileInfo(path_).dir().filePath(baseName + QStringLiteral(".XXXXXX")));
    if (!file.open()) {
        setReason(error, file.errorString());
        return std::nullopt;
    }
    // Straight to the file, so that a disk that fills up is told in the system's words; a short
    // write is tried again for the rest, which then fails with the reason.
    for (qsizetype done = 0; done < contents.size();) {
        const ssize_t count = ::write(file.handle(), contents.constData() + done,
                                      static_cast<size_t>(contents.size() - done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            setReason(error, systemReason(count < 0 ? errno : EIO));
            return std::nullopt;
        }
        done += count;
    }
    // On the disk before it has its name: the settings it keeps may be replaced next.
    if (::fsync(file.handle()) != 0) {
        setReason(error, systemReason(errno));
        return std::nullopt;
    }
    std::optional<FolderItem> kept = renameAside(file.fileName(), baseName, error);
    if (kept)
        file.setAutoRemove(false);
    return kept;
}

std::optional<FolderItem> FolderItem::IdenticalCopyAside(const QByteArray& contents, const QString& baseName) const
{
    const QFileInfo self(path_);
    const QDir folder = self.dir();
    // One look at the folder rather than one at each name: earlier copies may have gaps between
    // their numbers (one deleted by hand).
    std::vector<std::pair<int, QString>> candidates;
    for (const QString& name : folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        if (const int n = asideNumber(name, baseName))
            candidates.emplace_back(n, folder.filePath(name));
    std::sort(candidates.begin(), candidates.end());
    struct stat selfInfo {};
    const bool selfKnown = ::stat(QFile::encodeName(path_).constData(), &selfInfo) == 0;
    for (const auto& [n, path] : candidates)
        if (holdsExactly(path, contents, selfInfo, selfKnown))
            return FolderItem(path);
    return std::nullopt;
}

void FolderItem::Launch(QObject* context, std::function<void(bool opened)> done) const
{
#ifdef Q_OS_MACOS
    const QString desktopLauncher = QStringLiteral("open");
#else
    const QString desktopLauncher = QStringLiteral("xdg-open");
#endif
    const QString program = seams().launcher.isEmpty() ? desktopLauncher : seams().launcher;
    auto* run = new LauncherRun(context);
    // The launcher talks to the terminal as it would started by hand, and reads nothing of ours.
    run->setProcessChannelMode(QProcess::ForwardedChannels);
    run->setStandardInputFile(QProcess::nullDevice());
#ifdef Q_OS_UNIX
    run->setChildProcessModifier([] { QuitSignals::ForAnotherProgram(); });
#endif
    // Queued, so that the verdict never comes inside Launch, even when the launcher cannot be
    // started at all; the first of the two signals gives it.
    auto reported = std::make_shared<bool>(false);
    auto report = [run, reported, done = std::move(done)](bool opened) {
        if (*reported)
            return;
        *reported = true;
        run->deleteLater();
        if (done)
            done(opened);
    };
    QObject::connect(
        run, &QProcess::errorOccurred, run,
        [run, report](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart)
                return;
            qCWarning(fw::lcZorvo).noquote() << "cannot start" << run->program() + QLatin1Char(':') << run->errorString();
            report(false);
        },
        Qt::QueuedConnection);
    QObject::connect(
        run, &QProcess::finished, run,
        [run, report](int code, QProcess::ExitStatus status) {
            const bool opened = status == QProcess::NormalExit && code == 0;
            if (!opened)
                qCWarning(fw::lcZorvo).noquote()
                    << run->program() << (status == QProcess::NormalExit ? "ended with status" : "ended by signal")
                    << code << "for" << run->arguments().value(0);
            report(opened);
        },
        Qt::QueuedConnection);
    run->start(program, {path_});
}

} // namespace fw

namespace fw::testing {
void SetPreferencesFolder(const QString& path)
{
    seams().preferences = path;
}
void SetNoPreferencesFolder(bool none)
{
    seams().noPreferences = none;
}
void SetResourceFolder(const QString& path)
{
    seams().resources = path;
}
void SetDocumentLauncher(const QString& program)
{
    seams().launcher = program;
}
} // namespace fw::testing
