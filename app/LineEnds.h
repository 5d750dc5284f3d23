#pragma once
// The settings file may come from an editor or system that ends its lines in CR; the reader
// works on LF line ends only.

#include <QString>

namespace Module1 {

/// korjaa: mend. Every CR becomes one LF (so a CR LF pair becomes two line ends); a text
/// without a CR comes back unchanged.
QString KorjaaEndofline(const QString& text);

} // namespace Module1
