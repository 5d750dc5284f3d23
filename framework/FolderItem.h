#pragma once

#include <QByteArray>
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
    /// The application's resource folder (share/zorvo beside the program); nothing when missing.
    static std::optional<FolderItem> ResourceFolder();

    const QString& NativePath() const { return path_; }
    QString Name() const;
    /// The item of that name in this folder; nothing for a name that is no plain file name.
    std::optional<FolderItem> Child(const QString& name) const;
    bool Exists() const;
    bool IsFolder() const;
    qint64 Length() const;

    /// The whole file, or nothing when it cannot be read or is larger than `maxBytes`.
    std::optional<QByteArray> ReadAll(qint64 maxBytes) const;
    /// Replaces the file with `data` all at once: a reader sees the old file or the new one,
    /// never a part. Creates the folder when it is missing. Returns false with a reason on failure.
    bool ReplaceWith(const QByteArray& data, QString* error = nullptr) const;
    /// Renames the file to `target`, replacing a file there. Returns false when it cannot.
    bool MoveTo(const FolderItem& target) const;
    /// Opens the document with the desktop's default application.
    bool Launch() const;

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
/// Receives the paths that Launch would open, instead of the desktop (nullptr = the desktop).
void SetDocumentLauncher(std::function<bool(const QString&)> launcher);
} // namespace fw::testing
