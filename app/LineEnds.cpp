/*
 * Turns carriage returns into line feeds, copying the text only when one is present.
 */
#include "app/LineEnds.h"

namespace Module1 {

QString KorjaaEndofline(const QString& text)
{
    if (!text.contains(QLatin1Char('\r')))
        return text;
    QString result = text;
    return result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace Module1
