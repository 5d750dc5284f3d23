#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace fw {

/// A file or folder by its absolute path.
class FolderItem {
public:
    explicit FolderItem(const QString& path) : path_(path) {}

    /// The user's preferences folder; nothing when the system gives none.
    static std::optional<FolderItem> PreferencesFolder();
    /// The application's resource folder (as installed: share/zorvo beside the program's bin);
    /// nothing when missing.
    static std::optional<FolderItem> ResourceFolder();

    const QString& NativePath() const { return path_; }
    QString Name() const;
    /// The item of that name in this folder; nothing for a name that is no plain file name.
    std::optional<FolderItem> Child(const QString& name) const;
    bool Exists() const;
    bool IsFolder() const;
    qint64 Length() const;

    /// The whole file, or nothing when it cannot be read or is larger than `maxBytes`; then
    /// `error` gets the reason in the system's words.
    std::optional<QByteArray> ReadAll(qint64 maxBytes, QString* error = nullptr) const;
    /// Replaces the file with `data` all at once: a reader sees the old file or the new one,
    /// never a part. Creates the folder when it is missing. Returns false with the reason in the
    /// system's words ("No space left on device") on failure.
    bool ReplaceWith(const QByteArray& data, QString* error = nullptr) const;
    /// Renames the item to `target`; never replaces anything already there. Returns false with
    /// a reason when it cannot.
    bool MoveTo(const FolderItem& target, QString* error = nullptr) const;
    /// Moves the item out of the way under the first free name of `baseName`, `baseName-2`,
    /// `baseName-3`, ... in the same folder, so that nothing moved aside earlier is replaced.
    /// The item's new place, or nothing with a reason.
    std::optional<FolderItem> MoveAside(const QString& baseName, QString* error = nullptr) const;
    /// Keeps `contents` (this item's bytes as they were read) in a new file beside the item,
    /// under the first free name as MoveAside chooses it; the item itself stays as it is. The
    /// file is whole on the disk before it gets its name. The copy, or nothing with a reason in
    /// the system's words.
    std::optional<FolderItem> CopyAside(const QByteArray& contents, const QString& baseName,
                                        QString* error = nullptr) const;
    /// A file beside the item that already holds exactly `contents`, under one of the names
    /// CopyAside gives (`baseName`, `baseName-2`, ...): the one with the lowest number, or
    /// nothing. Only a plain file counts, never a link, nor the item itself under another name.
    /// A file of another size is never read, and one of the same size only as far as it matches.
    std::optional<FolderItem> IdenticalCopyAside(const QByteArray& contents, const QString& baseName) const;
    /// Opens the document with the desktop's default application through the desktop's launcher
    /// (xdg-open; open on macOS), without waiting for it. Its verdict comes later, from the event
    /// loop: `done(true)` when the launcher ended well, `done(false)` when it could not be
    /// started, ended with an error status (xdg-open finding no viewer, say) or crashed. The
    /// launcher's run belongs to `context`: once that is gone, `done` does not run, and a
    /// launcher still running then is stopped (a viewer it started stays open).
    void Launch(QObject* context, std::function<void(bool opened)> done) const;

private:
    QString path_;
};

} // namespace fw

namespace fw::testing {
/// Points the preferences folder elsewhere ("" = the real one again).
void SetPreferencesFolder(const QString& path);
/// Makes the preferences folder unavailable (true) or available again (false).
void SetNoPreferencesFolder(bool none);
/// Points the resource folder elsewhere ("" = the real one again).
void SetResourceFolder(const QString& path);
/// The program Launch starts with the document's path as its one argument, in place of the
/// desktop's launcher ("" = the desktop's launcher again).
void SetDocumentLauncher(const QString& program);
} // namespace fw::testing
