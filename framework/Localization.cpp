#include "framework/Localization.h"

#include <QFile>
#include <QHash>
#include <QLocale>

#include <optional>

namespace {

struct TextTable {
    QHash<QString, QString> texts;
    QStringList keys; // file order, repeats kept, so a check can spot a key given twice
};

struct LocalizationState {
    QString userLanguage; // set by tests only; empty = the system's
    bool tablesAvailable = true;
    // Each compiled-in table is parsed once; std::nullopt remembers that a language has none.
    QHash<QString, std::optional<TextTable>> compiledTables;
    QHash<QString, TextTable> injectedTables;
};

LocalizationState& State()
{
    static LocalizationState state;
    return state;
}

TextTable ParseTable(const QByteArray& bytes)
{
    TextTable table;
    QString all = QString::fromUtf8(bytes);
    if (all.startsWith(QChar(0xFEFF)))
        all.remove(0, 1);
    const QStringList lines = all.split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // A line without a key before its TAB is not a text line; skipping it keeps the rest
        // of a hand-edited table usable.
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab <= 0)
            continue;
        const QString key = line.left(tab);
        table.keys.append(key);
        // The text runs to the end of the line: leading and trailing blanks are part of it.
        table.texts.insert(key, line.mid(tab + 1));
    }
    return table;
}

// Two lower-case ASCII letters, or the empty text for a code that cannot name a table (this
// also keeps a caller's text out of the resource path).
QString TableLanguage(const QString& code)
{
    const QString language = code.left(2).toLower();
    if (language.size() != 2)
        return {};
    for (const QChar c : language) {
        if (c < QLatin1Char('a') || c > QLatin1Char('z'))
            return {};
    }
    return language;
}

const TextTable* FindTable(const QString& language)
{
    if (language.isEmpty())
        return nullptr;
    LocalizationState& state = State();
    const auto injected = state.injectedTables.constFind(language);
    if (injected != state.injectedTables.constEnd())
        return &*injected;
    auto compiled = state.compiledTables.find(language);
    if (compiled == state.compiledTables.end()) {
        std::optional<TextTable> table;
        QFile file(QStringLiteral(":/i18n/%1.txt").arg(language));
        if (file.open(QIODevice::ReadOnly))
            table = ParseTable(file.readAll());
        compiled = state.compiledTables.insert(language, std::move(table));
    }
    return compiled->has_value() ? &**compiled : nullptr;
}

QString UserLanguage()
{
    const QString& chosen = State().userLanguage;
    return chosen.isEmpty() ? QLocale::system().name() : chosen;
}

} // namespace

namespace fw {

QString LocalizedText(const QString& key, const QString& defaultText, const QString& language)
{
    if (!State().tablesAvailable)
        return defaultText;
    const QString wanted = language.isEmpty() ? UserLanguage() : language;
    const TextTable* table = FindTable(TableLanguage(wanted));
    if (table == nullptr)
        table = FindTable(QStringLiteral("en"));
    if (table == nullptr)
        return defaultText;
    const auto text = table->texts.constFind(key);
    return text == table->texts.constEnd() ? defaultText : *text;
}

} // namespace fw

namespace fw::testing {

void SetUserLanguage(const QString& code)
{
    State().userLanguage = code;
}

void SetTextTablesAvailable(bool available)
{
    State().tablesAvailable = available;
}

void SetTextTable(const QString& language, const QByteArray& tableText)
{
    State().injectedTables.insert(TableLanguage(language), ParseTable(tableText));
}

void ResetTextTables()
{
    State().injectedTables.clear();
}

QStringList TextTableKeys(const QString& language)
{
    const TextTable* table = FindTable(TableLanguage(language));
    return table == nullptr ? QStringList() : table->keys;
}

} // namespace fw::testing
