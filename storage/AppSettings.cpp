#include "app/App.h"

#include "app/Module1Texts.h"
#include "dice/Window1.h"
#include "framework/FolderItem.h"
#include "framework/Log.h"
#include "framework/MessageBox.h"
#include "framework/Screen.h"
#include "storage/SettingsText.h"

#include <QRect>

namespace {
const QString kSettingsFile = QStringLiteral("ZorvonPrefTiedosto");
const QString kOlderSettingsFile = QStringLiteral("ZorvonAsetusTiedosto");
const QString kUnreadableCopy = kSettingsFile + QStringLiteral(".unreadable");
const QString kNotUtf8Copy = kSettingsFile + QStringLiteral(".not-utf8");
// Real settings files are a few kilobytes; anything this large is not one of ours.
constexpr qint64 kMaxSettingsBytes = 16 * 1024 * 1024;

void warn(const QString& text)
{
    qCWarning(fw::lcZorvo).noquote() << text;
}

std::optional<fw::FolderItem> settingsItem(const QString& name)
{
    const std::optional<fw::FolderItem> folder = fw::FolderItem::PreferencesFolder();
    if (!folder)
        return std::nullopt;
    return folder->Child(name);
}

/// A settings file that could not be read at start and could not be moved aside either: no
/// write replaces it, so whatever it holds is never lost.
std::optional<fw::FolderItem>& unreadableInTheWay()
{
    static std::optional<fw::FolderItem> item;
    return item;
}

/// Moves a settings file that could not be read out of the way under a name of its own (earlier
/// ones are kept) and tells the player where it is.
void keepUnreadableFile(const fw::FolderItem& item, const QString& readReason)
{
    warn(QStringLiteral("cannot read the settings file %1: %2").arg(item.NativePath(), readReason));
    QString moveReason;
    if (const std::optional<fw::FolderItem> kept = item.MoveAside(kUnreadableCopy, &moveReason)) {
        warn(QStringLiteral("the unreadable settings file was kept as %1").arg(kept->NativePath()));
        fw::MsgBox(Module1::kTekstiAsetuksetSivuun().arg(readReason, kept->NativePath()), {kept->NativePath()});
        return;
    }
    warn(QStringLiteral("cannot move the unreadable settings file aside: %1").arg(moveReason));
    unreadableInTheWay() = item;
    fw::MsgBox(Module1::kTekstiAsetuksetEiSivuun().arg(item.NativePath(), readReason, moveReason),
               {item.NativePath()});
}

/// A settings file read in this run whose bytes are not all UTF-8. What was read of it holds
/// U+FFFD where its own characters stood, so a save would lose them: a copy of the bytes as read
/// is kept first, and until one could be kept nothing is saved over the file.
struct NotUtf8Settings {
    fw::FolderItem item;
    QByteArray bytes;
    bool copied = false;
};

std::optional<NotUtf8Settings>& notUtf8Settings()
{
    static std::optional<NotUtf8Settings> file;
    return file;
}

/// Keeps the copy that a settings file not in UTF-8 is owed: where it is, or nothing with the
/// reason. A copy of the same bytes that an earlier run kept (one that ended without saving: a
/// crash, a kill, a failed save) is that copy already, so no other is made.
std::optional<fw::FolderItem> keepOwedCopy(NotUtf8Settings& file, QString& reason)
{
    if (const std::optional<fw::FolderItem> earlier = file.item.IdenticalCopyAside(file.bytes, kNotUtf8Copy)) {
        file.copied = true;
        warn(QStringLiteral("a copy of the settings file as it was read is already kept as %1").arg(earlier->NativePath()));
        return earlier;
    }
    const std::optional<fw::FolderItem> kept = file.item.CopyAside(file.bytes, kNotUtf8Copy, &reason);
    if (!kept) {
        warn(QStringLiteral("cannot keep a copy of the settings file %1: %2").arg(file.item.NativePath(), reason));
        return std::nullopt;
    }
    file.copied = true;
    warn(QStringLiteral("a copy of the settings file as it was read is kept as %1").arg(kept->NativePath()));
    return kept;
}

/// A settings file whose bytes are not all UTF-8 is read as far as it can be; the player is told,
/// and where its copy as it was is kept.
void keepCopyOfNotUtf8File(const fw::FolderItem& item, const QByteArray& bytes)
{
    std::optional<NotUtf8Settings>& file = notUtf8Settings();
    // The same file read again in the same run (nothing has replaced it yet) was dealt with.
    if (file && file->item.NativePath() == item.NativePath() && file->bytes == bytes)
        return;
    warn(QStringLiteral("the settings file %1 holds text that is not UTF-8").arg(item.NativePath()));
    file = NotUtf8Settings{item, bytes};
    QString reason;
    if (const std::optional<fw::FolderItem> kept = keepOwedCopy(*file, reason))
        fw::MsgBox(Module1::kTekstiAsetuksetMerkisto().arg(item.NativePath(), kept->NativePath()),
                   {item.NativePath(), kept->NativePath()});
    else
        fw::MsgBox(Module1::kTekstiAsetuksetMerkistoEiKopiota().arg(item.NativePath(), reason), {item.NativePath()});
}

/// Writes the settings file; what the player is to be told when it could not be saved, or
/// nothing. Without a preferences folder there is nowhere to write and nothing to tell.
QString saveSettings(const SettingsValues& values)
{
    const std::optional<fw::FolderItem> item = settingsItem(kSettingsFile);
    if (!item) {
        warn(QStringLiteral("no preferences folder; the settings were not saved"));
        return {};
    }
    if (unreadableInTheWay() && item->Exists()) {
        // Whatever stopped the move at start may have gone by now; the file is never written over.
        QString reason;
        const std::optional<fw::FolderItem> kept = item->MoveAside(kUnreadableCopy, &reason);
        if (!kept) {
            warn(QStringLiteral("the settings were not saved: %1 could not be moved aside: %2")
                     .arg(item->NativePath(), reason));
            return Module1::kTekstiAsetuksetTiella().arg(item->NativePath(), reason);
        }
        warn(QStringLiteral("the unreadable settings file was kept as %1").arg(kept->NativePath()));
    }
    unreadableInTheWay().reset();
    std::optional<NotUtf8Settings>& notUtf8 = notUtf8Settings();
    if (notUtf8 && !notUtf8->copied && item->Exists()) {
        // Whatever stopped the copy at start may have gone by now; the file is never written over
        // before it has one.
        QString reason;
        if (!keepOwedCopy(*notUtf8, reason)) {
            warn(QStringLiteral("the settings were not saved over %1").arg(item->NativePath()));
            return Module1::kTekstiAsetuksetKopioPuuttuu().arg(item->NativePath(), reason);
        }
    }
    QString error;
    if (!item->ReplaceWith(BuildSettingsText(values).toUtf8(), &error)) {
        warn(QStringLiteral("cannot save the settings to %1: %2").arg(item->NativePath(), error));
        return Module1::kTekstiAsetuksetEiTallennettu().arg(item->NativePath(), error);
    }
    return {};
}

SettingsValues currentValues(const App& app)
{
    SettingsValues v;
    v.pelaajaluku = app.pelaajaluku;
    v.konepelaaja = app.konepelaaja;
    v.pikalukot = app.pikalukot;
    v.dorviW1top = app.dorviW1top;
    v.dorviW1left = app.dorviW1left;
    v.pelaajanimet = app.pelaajanimet;
    v.tuloslista = app.tuloslista;
    return v;
}

void takeValues(App& app, const SettingsValues& v, bool withPosition)
{
    app.pelaajaluku = v.pelaajaluku;
    app.konepelaaja = v.konepelaaja;
    app.pikalukot = v.pikalukot;
    app.pelaajanimet = v.pelaajanimet;
    app.tuloslista = v.tuloslista;
    if (withPosition) {
        app.dorviW1top = v.dorviW1top;
        app.dorviW1left = v.dorviW1left;
    }
}

/// A position from which the dice window would not show on any screen is forgotten: the
/// window then opens at its default place.
void keepPositionOnScreen(App& app)
{
    const QRect window(static_cast<int>(std::clamp<qint64>(app.dorviW1left, -1000000, 1000000)),
                       static_cast<int>(std::clamp<qint64>(app.dorviW1top, -1000000, 1000000)), Window1::kWidth,
                       Window1::kHeight);
    if (!fw::IsOnSomeScreen(window)) {
        app.dorviW1top = 0;
        app.dorviW1left = 0;
    }
}
} // namespace

QString App::settingsFileName()
{
    return kSettingsFile;
}

void App::luepreferenssit()
{
    // What a settings file not in UTF-8 is owed belongs to the run that read it.
    if (!settingsRead_)
        notUtf8Settings().reset();
    settingsRead_ = true;
    unreadableInTheWay().reset();
    const std::optional<fw::FolderItem> item = settingsItem(kSettingsFile);
    if (!item || !item->Exists()) {
        lueVanhatPreferenssit();
        return;
    }
    QString reason;
    const std::optional<QByteArray> data = item->ReadAll(kMaxSettingsBytes, &reason);
    if (!data) {
        keepUnreadableFile(*item, reason);
        return;
    }
    SettingsValues values = currentValues(*this);
    if (!ReadSettingsText(QString::fromUtf8(*data), values) && !data->isEmpty()) {
        // Not a settings file of ours (damaged, or another program's): whatever it holds is kept
        // as an unreadable file would be, and the game starts with the defaults.
        keepUnreadableFile(*item, Module1::kTekstiAsetuksetTuntematon());
        return;
    }
    // The values are the game's before any box is shown: whatever ends the program while the
    // player reads it (a logout's signal, the session's request to save) saves them, not the
    // defaults, over the file.
    takeValues(*this, values, true);
    keepPositionOnScreen(*this);
    if (!data->isValidUtf8())
        keepCopyOfNotUtf8File(*item, *data);
}

void App::lueVanhatPreferenssit()
{
    const std::optional<fw::FolderItem> item = settingsItem(kOlderSettingsFile);
    if (!item || !item->Exists())
        return;
    // The older file is never written or moved, so a failure here loses nothing.
    QString reason;
    const std::optional<QByteArray> data = item->ReadAll(kMaxSettingsBytes, &reason);
    if (!data) {
        warn(QStringLiteral("cannot read the older settings file %1: %2").arg(item->NativePath(), reason));
        return;
    }
    SettingsValues values = currentValues(*this);
    ReadOlderSettingsText(QString::fromUtf8(*data), values);
    takeValues(*this, values, false);
}

void App::kirjoitaPreferenssit()
{
    if (!settingsRead_)
        return;
    const QString failure = saveSettings(currentValues(*this));
    if (failure.isEmpty())
        return;
    // The message names the settings file.
    const std::optional<fw::FolderItem> item = settingsItem(kSettingsFile);
    fw::MsgBox(failure, item ? QStringList{item->NativePath()} : QStringList{});
}

void App::kirjoitaPreferenssitHiljaa()
{
    if (settingsRead_)
        saveSettings(currentValues(*this));
}
