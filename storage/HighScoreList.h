#pragma once
// The high-score list's rules: where a finished game's players enter it, and how a total is
// shown. An entry is "total<TAB>name<TAB>short date short time".

#include <QChar>
#include <QString>
#include <QStringList>

/// Inserts one entry per line of a finished-game text ("total\tname\r" per player) into `list`,
/// each before the first entry whose total is lower or equal.
void InsertFinishedGame(QStringList& list, const QString& finishedGameText,
                        const QString& shortDateAndTime);

/// The leading number of the first TAB field of an entry or a finished-game line; 0 if none.
double EntryTotal(const QString& entryOrLine);

/// The entry's total as a percentage of 374, in the "#.00" pattern (".00" for 0).
QString PercentageText(const QString& entry, QChar decimalSeparator = QLatin1Char('.'));

/// Whether a row whose total cell holds this text is drawn in red: totals above 329.
bool IsRedTotal(const QString& totalCellText);
