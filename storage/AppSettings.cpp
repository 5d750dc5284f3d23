#include "app/App.h"

#include "framework/FolderItem.h"
#include "framework/Log.h"
#include "framework/Screen.h"
#include "storage/SettingsText.h"

#include <QRect>

namespace {
const QString kSettingsFile = QStringLiteral("ZorvonPrefTiedosto");
const QString kOlderSettingsFile = QStringLiteral("ZorvonAsetusTiedosto");
const QString kUnreadableCopy = QStringLiteral("ZorvonPrefTiedosto.unreadable");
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

/// A settings file that exists but could not be read this run: it is kept aside before the
/// quit writes a new one, so that nothing in it is lost for good.
bool& unreadableAtStart()
{
    static bool unreadable = false;
    return unreadable;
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
                       static_cast<int>(std::clamp<qint64>(app.dorviW1top, -1000000, 1000000)), 265, 398);
    if (!fw::IsOnSomeScreen(window)) {
        app.dorviW1top = 0;
        app.dorviW1left = 0;
    }
}
} // namespace

void App::luepreferenssit()
{
    unreadableAtStart() = false;
    const std::optional<fw::FolderItem> item = settingsItem(kSettingsFile);
    if (!item || !item->Exists()) {
        lueVanhatPreferenssit();
        return;
    }
    const std::optional<QByteArray> data = item->ReadAll(kMaxSettingsBytes);
    if (!data) {
        unreadableAtStart() = true;
        warn(QStringLiteral("cannot read the settings file %1; starting with the defaults").arg(item->NativePath()));
        return;
    }
    SettingsValues values = currentValues(*this);
    ReadSettingsText(QString::fromUtf8(*data), values);
    takeValues(*this, values, true);
    keepPositionOnScreen(*this);
}

void App::lueVanhatPreferenssit()
{
    const std::optional<fw::FolderItem> item = settingsItem(kOlderSettingsFile);
    if (!item || !item->Exists())
        return;
    const std::optional<QByteArray> data = item->ReadAll(kMaxSettingsBytes);
    if (!data) {
        warn(QStringLiteral("cannot read the older settings file %1").arg(item->NativePath()));
        return;
    }
    SettingsValues values = currentValues(*this);
    ReadOlderSettingsText(QString::fromUtf8(*data), values);
    takeValues(*this, values, false);
}

void App::kirjoitaPreferenssit()
{
    const std::optional<fw::FolderItem> item = settingsItem(kSettingsFile);
    if (!item) {
        warn(QStringLiteral("no preferences folder; the settings were not saved"));
        return;
    }
    if (unreadableAtStart() && item->Exists()) {
        const std::optional<fw::FolderItem> aside = settingsItem(kUnreadableCopy);
        if (aside && item->MoveTo(*aside))
            warn(QStringLiteral("the unreadable settings file was kept as %1").arg(aside->NativePath()));
        unreadableAtStart() = false;
    }
    QString error;
    if (!item->ReplaceWith(BuildSettingsText(currentValues(*this)).toUtf8(), &error))
        warn(QStringLiteral("cannot save the settings to %1: %2").arg(item->NativePath(), error));
}
