#include "framework/FolderItem.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

namespace {
struct Seams {
    QString preferences;
    bool noPreferences = false;
    QString resources;
    std::function<bool(const QString&)> launcher;
};
Seams& seams()
{
    static Seams s;
    return s;
}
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
            path = programDir.absoluteFilePath(QStringLiteral("../share/zorvo"));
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

std::optional<QByteArray> FolderItem::ReadAll(qint64 maxBytes) const
{
    QFile file(path_);
    if (!QFileInfo(path_).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    if (file.size() > maxBytes)
        return std::nullopt;
    QByteArray data = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError || data.size() > maxBytes)
        return std::nullopt;
    return data;
}

bool FolderItem::ReplaceWith(const QByteArray& data, QString* error) const
{
    const QFileInfo info(path_);
    if (!QDir().mkpath(info.absolutePath())) {
        if (error)
            *error = QStringLiteral("cannot create the folder %1").arg(info.absolutePath());
        return false;
    }
    QSaveFile file(path_);
    // Unbuffered, so that a short write (a full disk) is seen here: with Qt's buffering the
    // failure would surface only in commit, which reports success all the same.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(data) != data.size()
        || !file.commit()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

bool FolderItem::MoveTo(const FolderItem& target) const
{
    if (QFileInfo::exists(target.path_) && !QFile::remove(target.path_))
        return false;
    return QFile::rename(path_, target.path_);
}

bool FolderItem::Launch() const
{
    if (seams().launcher)
        return seams().launcher(path_);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path_));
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
void SetDocumentLauncher(std::function<bool(const QString&)> launcher)
{
    seams().launcher = std::move(launcher);
}
} // namespace fw::testing
