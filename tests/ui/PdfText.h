#pragma once
// Reads back the text of a PDF file as Qt's PDF writer produces it: Flate-compressed streams,
// fonts with a ToUnicode map, and text drawn glyph by glyph with Tj. Enough to check what the
// help documents say; not a reader for PDF files in general.

#include <QByteArray>
#include <QString>

namespace pdftest {

/// Whether the file has the shape of a PDF file: the header, the trailer, at least one page,
/// and a cross-reference table whose every entry points at the object it names.
bool LooksLikePdf(const QByteArray& file, QString* why);

/// The text drawn on the pages, in drawing order, glyphs mapped back to characters.
QString DrawnText(const QByteArray& file);

} // namespace pdftest
