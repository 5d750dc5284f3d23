#include "storage/SettingsText.h"

#include "app/LineEnds.h"
#include "framework/TextUtil.h"

#include <algorithm>

namespace {

const QChar kTab = QLatin1Char('\t');
const QChar kLf = QLatin1Char('\n');
const QChar kCr = QLatin1Char('\r');
const QChar kBlank = QLatin1Char(' ');
const QString kMarker = QStringLiteral("Zorvo1.2pref");

// Entries 0 to 50: the file keeps the top of the list, not all of it.
constexpr qsizetype kEntriesKept = 51;

// A TAB in a name would shift every later name on the names line, and a line end in a name or
// an entry would split it into lines the reader takes for other names and entries.
QString NameForFile(const QString& name)
{
    QString clean = name;
    for (QChar& c : clean) {
        if (c == kTab || c == kCr || c == kLf)
            c = kBlank;
    }
    return clean;
}

QString EntryForFile(const QString& entry)
{
    QString clean = entry;
    for (QChar& c : clean) {
        if (c == kCr || c == kLf)
            c = kBlank;
    }
    return clean;
}

// The first line holding "tikkuTL|" is the line of its first occurrence: the keyword holds no
// line end. Whether there is such a line.
bool ReadPosition(const QString& text, QChar lineEnd, SettingsValues& v)
{
    const qsizetype at = text.indexOf(QStringLiteral("tikkuTL|"));
    if (at < 0)
        return false;
    const qsizetype lineStart = at == 0 ? 0 : text.lastIndexOf(lineEnd, at - 1) + 1;
    qsizetype lineEndAt = text.indexOf(lineEnd, at);
    if (lineEndAt < 0)
        lineEndAt = text.size();
    const QString line = text.mid(lineStart, lineEndAt - lineStart);
    const QString bar = QStringLiteral("|");
    if (fw::CountFields(line, bar) >= 3) {
        v.dorviW1top = fw::ValInt(fw::NthField(line, bar, 2));
        v.dorviW1left = fw::ValInt(fw::NthField(line, bar, 3));
    }
    return true;
}

// Whether the text held a line that only a settings file has: line 1 with the marker, the
// position line, or the "pel" or "tul" line.
bool ReadText(const QString& text, QChar lineEnd, bool readPosition, SettingsValues& v)
{
    const QString end(lineEnd);
    const QString tab(kTab);

    if (text.contains(tab + QStringLiteral("lukko1") + end))
        v.pikalukot = true;

    const bool positionLine = readPosition && ReadPosition(text, lineEnd, v);

    // Positions of the line ends before "pel" and "tul"; 0 when the line is missing.
    const qint64 p = fw::InStr(text, end + QStringLiteral("pel") + end);
    const qint64 t = fw::InStr(text, end + QStringLiteral("tul") + end);

    // Without both lines there is no names line to find: counting from position 0 would take
    // the names out of line 1, or the whole file, so the names keep what they had.
    if (p > 0 && t > 0) {
        // "tul" right after "pel", or before it, leaves no names line: four empty names.
        const QString names = fw::Mid(text, p + 5, std::max<qint64>(0, t - (p + 5)));
        // A name in an older file (whose lines end in CR) may hold an LF, and a hand-edited one
        // any control character: each is taken on one line, as the rename dialog takes a name.
        for (int i = 0; i < CardRows::kPlayerColumns; ++i)
            v.pelaajanimet[i] = fw::OneLine(fw::NthField(names, tab, i + 1));
    }

    // Without a "tul" line no entries are read: from position 0 every line of the file from
    // the marker on would become an entry.
    if (t > 0) {
        // The last character is the final line end in every file the writer writes.
        const qint64 length = text.size();
        const QString entries = fw::Mid(text, t + 5, std::max<qint64>(0, length - (t + 5)));
        v.tuloslista.append(entries.split(lineEnd, Qt::SkipEmptyParts));
    }

    const qsizetype firstEnd = text.indexOf(lineEnd);
    const QString line1 = firstEnd < 0 ? text : text.left(firstEnd);
    const qint64 fields = fw::CountFields(line1, tab);
    if (fields >= 2)
        v.pelaajaluku = fw::ValInt(fw::NthField(line1, tab, 2));
    if (fields >= 3) {
        const QString flags = fw::NthField(line1, tab, 3);
        for (int i = 0; i < CardRows::kPlayerColumns; ++i)
            v.konepelaaja[i] = i < flags.size() && flags[i] == QLatin1Char('1');
    }
    // The marker is never checked for the values, but it tells a settings file cut short in its
    // first line from a text that is none.
    return text.startsWith(kMarker) || positionLine || p > 0 || t > 0;
}

} // namespace

QString BuildSettingsText(const SettingsValues& v)
{
    QString flags;
    for (bool computer : v.konepelaaja)
        flags += computer ? QLatin1Char('1') : QLatin1Char('0');

    QString text = kMarker + kTab + fw::Str(v.pelaajaluku) + kTab + flags
        + kTab + (v.pikalukot ? QStringLiteral("lukko1") : QStringLiteral("lukko0")) + kLf;
    text += QStringLiteral("tikkuTL|") + fw::Str(v.dorviW1top) + QLatin1Char('|')
        + fw::Str(v.dorviW1left) + kLf;
    text += QStringLiteral("pel") + kLf;
    for (int i = 0; i < CardRows::kPlayerColumns; ++i)
        text += NameForFile(v.pelaajanimet[i]) + (i + 1 < CardRows::kPlayerColumns ? kTab : kLf);
    text += QStringLiteral("tul") + kLf;
    const qsizetype kept = std::min(v.tuloslista.size(), kEntriesKept);
    for (qsizetype i = 0; i < kept; ++i)
        text += EntryForFile(v.tuloslista[i]) + kLf;
    return text;
}

bool ReadSettingsText(const QString& fileText, SettingsValues& v)
{
    // A CR LF pair ends one line. The line-end function makes each CR an LF of its own, so the
    // pair would leave an empty line after every line, and the names line would begin with the
    // line end of "pel": the first name would get a blank in front and the last one a blank of
    // its own, and the next quit would save them so.
    QString text = fileText;
    text.replace(QStringLiteral("\r\n"), QString(kLf));
    return ReadText(Module1::KorjaaEndofline(text), kLf, true, v);
}

void ReadOlderSettingsText(const QString& fileText, SettingsValues& v)
{
    ReadText(fileText, kCr, false, v);
}
