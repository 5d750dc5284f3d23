#pragma once
// The localised-text lookup: texts by key from the text tables compiled into the program
// (":/i18n/<language>.txt", one `key<TAB>text` a line), with the caller's default where the
// table holds none.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace fw {

/// Text stored under `key` in the application's text tables for `language` ("" = the user's
/// language); `defaultText` when the table holds none. Only the first two letters of a language
/// code count ("fi_FI" reads the "fi" table); a language without a table of its own reads the
/// English one.
QString LocalizedText(const QString& key, const QString& defaultText, const QString& language);

} // namespace fw

namespace fw::testing {

/// e.g. "fi", "en", "de"; "" = the system's again.
void SetUserLanguage(const QString& code);

/// false: as if the program had no text tables at all.
void SetTextTablesAvailable(bool available);

/// Puts `tableText` (the text of a table file) in place of `language`'s compiled-in table, or
/// gives the language a table when it has none.
void SetTextTable(const QString& language, const QByteArray& tableText);

/// Drops every table given by SetTextTable: the compiled-in tables count again.
void ResetTextTables();

/// The keys of `language`'s own table in file order, a repeated key as often as it appears;
/// empty when the language has no table of its own.
QStringList TextTableKeys(const QString& language);

} // namespace fw::testing
