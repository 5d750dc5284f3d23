/*
 * Parses the byte layout of Qt's PDF writer with text searches and regular expressions, not a full
 * PDF tokenizer. LooksLikePdf checks the header, the trailer and that each in-use cross-reference
 * entry points at the object it names. DrawnText first splits the file into numbered objects and
 * inflates Flate streams. It then builds a glyph-to-text map for each font resource name from that
 * font's ToUnicode stream. Last, it walks every content stream that holds Tj, in object-number
 * order, decoding each hex string with the font last chosen by Tf and adding a blank at each ET.
 */
#include "PdfText.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QtEndian>

#include <map>

namespace pdftest {

namespace {

struct Object {
    QByteArray dictionary;
    QByteArray stream; // inflated when the dictionary asks for Flate
};

QByteArray inflate(const QByteArray& compressed)
{
    // qUncompress wants the expected size in front; it grows its buffer when the guess is short.
    QByteArray framed(4, '\0');
    // Example: 100 compressed bytes give a size header of 464; qUncompress reads these four bytes
    // as the expected length before the zlib data.
    qToBigEndian<quint32>(quint32(compressed.size() * 4 + 64), framed.data());
    framed += compressed;
    return qUncompress(framed);
}

// Maps object numbers of generation 0 to their parts. An object with no endobj after it ends the
// scan, and a number seen twice keeps the later body.
std::map<int, Object> objects(const QByteArray& file)
{
    std::map<int, Object> found;
    static const QRegularExpression start(QStringLiteral("(?:^|\\n)(\\d+) 0 obj\\n"));
    const QString latin = QString::fromLatin1(file);
    auto it = start.globalMatch(latin);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const qsizetype begin = m.capturedEnd();
        const qsizetype end = file.indexOf("endobj", begin);
        if (end < 0)
            break;
        QByteArray body = file.mid(begin, end - begin);
        Object object;
        // The first "stream\n" splits the dictionary from the data; 7 is that keyword's length
        // with its line end, so the data starts right after it.
        const qsizetype streamAt = body.indexOf("stream\n");
        if (streamAt >= 0) {
            object.dictionary = body.left(streamAt);
            QByteArray data = body.mid(streamAt + 7);
            // Cuts at the last endstream in the body and then drops the one line end written
            // before it, leaving only the stream's bytes.
            data.truncate(data.lastIndexOf("endstream"));
            if (data.endsWith('\n'))
                data.chop(1);
            object.stream = object.dictionary.contains("/FlateDecode") ? inflate(data) : data;
        } else {
            object.dictionary = body;
        }
        found[m.captured(1).toInt()] = object;
    }
    return found;
}

// Returns the object number from a "key N 0 R" reference, or -1 when there is none; no parsed
// object has that number. The key goes into the pattern as is.
int reference(const QByteArray& dictionary, const char* key)
{
    const QRegularExpression pattern(QStringLiteral("%1 (\\d+) 0 R").arg(QLatin1String(key)));
    const QRegularExpressionMatch m = pattern.match(QString::fromLatin1(dictionary));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Reads each group of four hex digits as one UTF-16 code unit and drops a shorter trailing group.
// Example: "00410042" gives "AB".
QString unicode(const QString& hex)
{
    QString text;
    for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
        text += QChar(char16_t(hex.mid(i, 4).toUInt(nullptr, 16)));
    return text;
}

/// The hex strings and brackets of a CMap section, in order.
QStringList tokens(const QString& section)
{
    static const QRegularExpression token(QStringLiteral("<([0-9A-Fa-f]+)>|\\[|\\]"));
    QStringList found;
    for (auto it = token.globalMatch(section); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Group 1 holds a hex string's digits without the angle brackets; a bracket match leaves
        // it empty, so the bracket itself is kept.
        found << (m.capturedLength(1) > 0 ? m.captured(1) : m.captured(0));
    }
    return found;
}

/// Glyph number to text, from a ToUnicode map's bfchar and bfrange sections.
QHash<uint, QString> toUnicodeMap(const QByteArray& cmap)
{
    QHash<uint, QString> map;
    const QString text = QString::fromLatin1(cmap);
    static const QRegularExpression range(QStringLiteral("beginbfrange(.*?)endbfrange"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression chars(QStringLiteral("beginbfchar(.*?)endbfchar"),
                                          QRegularExpression::DotMatchesEverythingOption);
    for (auto it = range.globalMatch(text); it.hasNext();) {
        const QStringList t = tokens(it.next().captured(1));
        // Each entry starts with a first and a last code; a third token "[" opens an array, and
        // anything else is the base target.
        for (qsizetype i = 0; i + 2 < t.size();) {
            const uint first = t[i].toUInt(nullptr, 16);
            const uint last = t[i + 1].toUInt(nullptr, 16);
            if (t[i + 2] == QLatin1String("[")) {
                // Array form: one code per element, counting up from first until the closing
                // bracket, which ++i then steps over.
                uint code = first;
                for (i += 3; i < t.size() && t[i] != QLatin1String("]"); ++i)
                    map[code++] = unicode(t[i]);
                ++i;
            } else {
                // Base form: code first+k maps to target+k as one UTF-16 unit, and the k bound
                // stops a range at 65536 codes. Example: <03> <05> <0041> maps 3, 4 and 5 to A, B
                // and C.
                const uint target = t[i + 2].toUInt(nullptr, 16);
                for (uint code = first; code <= last && code - first < 0x10000; ++code)
                    map[code] = QString(QChar(char16_t(target + (code - first))));
                i += 3;
            }
        }
    }
    // The bfchar pairs are read after the ranges, so a code listed in both keeps its bfchar text.
    for (auto it = chars.globalMatch(text); it.hasNext();) {
        const QStringList t = tokens(it.next().captured(1));
        for (qsizetype i = 0; i + 1 < t.size(); i += 2)
            map[t[i].toUInt(nullptr, 16)] = unicode(t[i + 1]);
    }
    return map;
}

} // namespace

bool LooksLikePdf(const QByteArray& file, QString* why)
{
    // Only the first failed check writes its reason to why; a passing file leaves why as it was.
    auto fail = [why](const QString& reason) {
        if (why)
            *why = reason;
        return false;
    };
    if (!file.startsWith("%PDF-1."))
        return fail(QStringLiteral("no PDF header"));
    if (!file.trimmed().endsWith("%%EOF"))
        return fail(QStringLiteral("no end-of-file marker"));
    // The newline after /Page keeps /Type /Pages from counting as a page.
    if (!file.contains("/Type /Catalog") || !file.contains("/Type /Page\n"))
        return fail(QStringLiteral("no catalog or no page"));
    const qsizetype startxref = file.lastIndexOf("startxref");
    if (startxref < 0)
        return fail(QStringLiteral("no startxref"));
    // The offset is the first line after the nine-letter startxref keyword, and it must land
    // exactly on the xref keyword.
    const qsizetype xref = file.mid(startxref + 9).trimmed().split('\n').value(0).trimmed().toLongLong();
    if (file.mid(xref, 4) != "xref")
        return fail(QStringLiteral("startxref does not lead to the cross-reference table"));
    const QList<QByteArray> lines = file.mid(xref).split('\n');
    if (lines.size() < 3)
        return fail(QStringLiteral("short cross-reference table"));
    const QList<QByteArray> header = lines[1].trimmed().split(' ');
    const int first = header.value(0).toInt();
    const int count = header.value(1).toInt();
    if (count < 2)
        return fail(QStringLiteral("empty cross-reference table"));
    for (int i = 0; i < count; ++i) {
        const QByteArray entry = lines.value(2 + i).trimmed();
        // Only in-use entries are checked, because free ones end in f and name no object. Example:
        // first 0, entry 3 reading "0000000123 00000 n" must find "3 0 obj" at byte 123.
        if (!entry.endsWith(" n"))
            continue;
        const qsizetype offset = entry.left(10).toLongLong();
        const QByteArray expected = QByteArray::number(first + i) + " 0 obj";
        if (file.mid(offset, expected.size()) != expected)
            return fail(QStringLiteral("object %1 is not where the table says").arg(first + i));
    }
    return true;
}

QString DrawnText(const QByteArray& file)
{
    const std::map<int, Object> all = objects(file);
    // Font resource names (/F7) to their ToUnicode maps.
    QHash<QString, QHash<uint, QString>> fonts;
    // The map is keyed by resource name alone, so a name used in two font dictionaries keeps the
    // font from the higher object number.
    static const QRegularExpression fontEntry(QStringLiteral("/(F\\d+) (\\d+) 0 R"));
    for (const auto& [number, object] : all) {
        const QString dictionary = QString::fromLatin1(object.dictionary);
        const qsizetype at = dictionary.indexOf(QLatin1String("/Font <<"));
        if (at < 0)
            continue;
        // Only the text from /Font << up to the first >> after it is searched, which is the font
        // dictionary itself.
        const QString block = dictionary.mid(at, dictionary.indexOf(QLatin1String(">>"), at) - at);
        for (auto it = fontEntry.globalMatch(block); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const auto font = all.find(m.captured(2).toInt());
            if (font == all.end())
                continue;
            // A font with no ToUnicode reference gets no map, because reference gives -1 and find
            // does not meet it.
            const auto cmap = all.find(reference(font->second.dictionary, "/ToUnicode"));
            if (cmap != all.end())
                fonts[m.captured(1)] = toUnicodeMap(cmap->second.stream);
        }
    }
    QString text;
    // Tf sets the current font (group 1), Tj draws a hex string (group 2), and ET, which ends a
    // text object, becomes a blank.
    static const QRegularExpression operation(QStringLiteral("/(F\\d+) [0-9.]+ Tf|<([0-9A-Fa-f]+)> Tj|\\bET\\b"));
    for (const auto& [number, object] : all) {
        if (object.stream.isEmpty() || !object.stream.contains(" Tj"))
            continue;
        // The font starts empty in each stream; glyphs drawn before any Tf look up the empty name
        // and add nothing.
        QString font;
        for (auto it = operation.globalMatch(QString::fromLatin1(object.stream)); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (m.capturedLength(1) > 0) {
                font = m.captured(1);
            } else if (m.capturedLength(2) > 0) {
                const QString hex = m.captured(2);
                // Each four hex digits are one glyph code; a code missing from the font's map adds
                // the empty string.
                for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
                    text += fonts.value(font).value(hex.mid(i, 4).toUInt(nullptr, 16));
            } else {
                text += QLatin1Char(' ');
            }
        }
    }
    return text;
}

} // namespace pdftest
