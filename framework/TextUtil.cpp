/*
 * Text helpers that count positions from 1 and give 0 or an empty string rather than failing.
 */
#include "framework/TextUtil.h"

#include <QTextBoundaryFinder>

#include <cmath>
#include <limits>

namespace fw {

double Val(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Only spaces and tabs are skipped before the number.
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    const qsizetype start = i;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        ++i;
    qsizetype digits = 0;
    // isDigit also accepts other scripts' digits; the check below 128 keeps only ASCII ones.
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && text[i].unicode() >= '0' && text[i].unicode() <= '9') {
            ++i;
            ++digits;
        }
    }
    // No digits gives 0, as for "abc", "-" or ".".
    if (digits == 0)
        return 0.0;
    // An exponent counts only when digits follow it.
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == QLatin1Char('-') || text[j] == QLatin1Char('+')))
            ++j;
        qsizetype expDigits = 0;
        while (j < n && text[j].unicode() >= '0' && text[j].unicode() <= '9') {
            ++j;
            ++expDigits;
        }
        if (expDigits > 0)
            i = j;
    }
    bool ok = false;
    const double v = text.mid(start, i - start).toDouble(&ok);
    // A number that overflows, such as "1e999", gives 0, whether it comes back as not ok or as
    // infinite.
    return ok && std::isfinite(v) ? v : 0.0;
}

qint64 ValInt(const QString& text)
{
    return WholePart(Val(text));
}

qint64 WholePart(double value)
{
    const double v = std::trunc(value);
    // The bounds sit just under 2^63 (about 9.22e18), so larger values clamp instead of
    // overflowing the cast.
    if (v >= 9.2e18)
        return std::numeric_limits<qint64>::max();
    if (v <= -9.2e18)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(v);
}

QString Str(qint64 value)
{
    return QString::number(value);
}

QString Mid(const QString& text, qint64 start, qint64 length)
{
    // A start below 1 counts as 1, and a negative length means up to the end: Mid("abcdef", 2, 3)
    // gives "bcd".
    if (start < 1)
        start = 1;
    if (start > text.size())
        return {};
    return length < 0 ? text.mid(start - 1) : text.mid(start - 1, length);
}

qint64 InStr(const QString& text, const QString& what, qint64 start)
{
    if (start < 1)
        start = 1;
    if (what.isEmpty() || start > text.size())
        return 0;
    // InStr("abcabc", "c", 4) searches from index 3, finds index 5 and returns 6.
    const qsizetype at = text.indexOf(what, start - 1);
    return at < 0 ? 0 : at + 1;
}

QString NthField(const QString& text, const QString& separator, qint64 n)
{
    if (n < 1)
        return {};
    if (separator.isEmpty())
        return n == 1 ? text : QString();
    qsizetype from = 0;
    // The loop skips n-1 separators: NthField("a,b,c", ",", 2) ends with from 2 and end 3, giving
    // "b"; asking for field 4 gives "".
    for (qint64 field = 1; field < n; ++field) {
        const qsizetype at = text.indexOf(separator, from);
        if (at < 0)
            return {};
        from = at + separator.size();
    }
    const qsizetype end = text.indexOf(separator, from);
    return end < 0 ? text.mid(from) : text.mid(from, end - from);
}

qint64 CountFields(const QString& text, const QString& separator)
{
    if (separator.isEmpty())
        return 1;
    // Empty text still counts as one field.
    return text.count(separator) + 1;
}

QString ReplaceAll(const QString& text, const QString& from, const QString& to)
{
    if (from.isEmpty())
        return text;
    QString result = text;
    return result.replace(from, to);
}

QString FormatHashDot00(double value, QChar decimalSeparator)
{
    if (!std::isfinite(value))
        value = 0.0;
    const bool negative = value < 0;
    // Rounding to hundredths comes first, so 1.999 becomes 200 hundredths and shows "2.00".
    const double hundredths = std::round(std::fabs(value) * 100.0);
    const double whole = std::floor(hundredths / 100.0);
    const int cents = static_cast<int>(hundredths - whole * 100.0);
    QString text;
    // A value that rounds to zero, such as -0.004, shows ".00" with no minus sign.
    if (negative && hundredths > 0)
        text += QLatin1Char('-');
    // A zero whole part is left out: 0.5 gives ".50".
    if (whole > 0)
        text += QString::number(whole, 'f', 0);
    text += decimalSeparator;
    text += QStringLiteral("%1").arg(cents, 2, 10, QLatin1Char('0'));
    return text;
}

QString OneLine(const QString& text)
{
    QString line;
    line.reserve(text.size());
    bool inBreak = false;
    for (const QChar c : text) {
        const QChar::Category kind = c.category();
        // Tab is Other_Control too, so "a\r\nb" and "a\tb" both give "a b", one space for each
        // run.
        const bool breaks = kind == QChar::Other_Control || kind == QChar::Separator_Line
                            || kind == QChar::Separator_Paragraph;
        if (!breaks)
            line += c;
        else if (!inBreak)
            line += QLatin1Char(' ');
        inBreak = breaks;
    }
    return line;
}

namespace {
constexpr QChar kWordJoiner(0x2060);
constexpr QChar kNoBreakSpace(0x00A0);
} // namespace

// Joining every pair of grapheme clusters with a word joiner and turning spaces into no-break
// spaces leaves a line breaker no place to break. Joiners are never put inside a cluster.
QString KeepOnOneLine(const QString& text)
{
    QString joined;
    joined.reserve(text.size() * 2);
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = characters.toNextBoundary(); end > 0; end = characters.toNextBoundary()) {
        if (start > 0)
            joined += kWordJoiner;
        for (QChar c : QStringView(text).sliced(start, end - start))
            joined += c == QLatin1Char(' ') ? kNoBreakSpace : c;
        start = end;
    }
    return joined;
}

QString AllowLineBreaks(const QString& text)
{
    QString plain = text;
    // This also turns no-break spaces that were already in the text before KeepOnOneLine into
    // plain spaces.
    plain.remove(kWordJoiner);
    plain.replace(kNoBreakSpace, QLatin1Char(' '));
    return plain;
}

} // namespace fw
