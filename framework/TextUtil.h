#pragma once
// Text helpers in the classic desktop-framework style: positions count characters from 1,
// numbers are read leniently from the start of a text.

#include <QString>

namespace fw {

/// The leading number of a text: optional blanks, sign, digits, fraction and exponent.
/// A text that does not start with a number reads as 0.
double Val(const QString& text);

/// Val cut toward zero, as the program stores whole numbers.
qint64 ValInt(const QString& text);

/// A number cut toward zero; out-of-range values saturate rather than overflow.
qint64 WholePart(double value);

/// Decimal text of an integer, with a minus sign for negatives.
QString Str(qint64 value);

/// `length` characters from position `start` (1 = first); length < 0 takes the rest.
QString Mid(const QString& text, qint64 start, qint64 length = -1);

/// Position (from 1) of the first occurrence of `what` at or after `start`; 0 when absent.
qint64 InStr(const QString& text, const QString& what, qint64 start = 1);

/// Field n (from 1) of a text split at `separator`; the empty text when there is no such field.
QString NthField(const QString& text, const QString& separator, qint64 n);

/// Number of fields of a text split at `separator` (the empty text has one empty field).
qint64 CountFields(const QString& text, const QString& separator);

/// Every occurrence of `from` replaced by `to`.
QString ReplaceAll(const QString& text, const QString& from, const QString& to);

/// The text with no line-break opportunity inside it, so that a wrapping label moves it to the
/// next line whole: an invisible word joiner between its characters (never inside one) and
/// no-break spaces for its blanks.
QString KeepOnOneLine(const QString& text);
/// A text as it was before KeepOnOneLine: without the joiners, with blanks for no-break spaces.
QString AllowLineBreaks(const QString& text);

/// Formats with the pattern "#.00": integer part without leading zeros (none for 0),
/// the decimal separator, exactly two rounded decimals.
QString FormatHashDot00(double value, QChar decimalSeparator = QLatin1Char('.'));

/// The text on one line: each run of control characters (TAB, CR, LF, the other C0 and C1 codes,
/// DEL) and of line or paragraph separators becomes one blank. Other characters, blanks
/// included, stay as they are.
QString OneLine(const QString& text);

} // namespace fw
