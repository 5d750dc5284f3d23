#include "dice/ResultAnnouncement.h"

#include "framework/TextUtil.h"

#include <QStringList>

#include <algorithm>
#include <functional>

namespace ResultAnnouncement {

QString build(const std::array<QString, CardRows::kPlayerColumns>& grandTotalCells,
              const std::array<QString, CardRows::kPlayerColumns>& names,
              const Texts& texts)
{
    std::array<qint64, CardRows::kPlayerColumns> totals{};
    for (std::size_t k = 0; k < totals.size(); ++k)
        totals[k] = fw::ValInt(grandTotalCells[k]);

    std::array<qint64, totals.size()> sorted = totals;
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    const qint64 first = sorted[0];

    // Tied and winning players are found by the same whole-number totals that were ranked, so a
    // cell with a fraction can never leave the top without a name.
    QStringList atTop;
    for (std::size_t k = 0; k < totals.size(); ++k) {
        if (totals[k] == first)
            atTop << names[k];
    }

    const QString closing = QStringLiteral(". ") + texts.onnittelut + QLatin1Char('!');
    if (first != sorted[1])
        return texts.peliLoppui + QLatin1Char(' ') + atTop.front() + QLatin1Char(' ') + texts.voitti
               + closing;

    const QString separator = sorted[1] == sorted[2] ? QStringLiteral(", ") : QStringLiteral(" ja ");
    return texts.peliLoppui + QLatin1Char(' ') + texts.tasapeli + QStringLiteral(": ")
           + atTop.join(separator) + closing;
}

} // namespace ResultAnnouncement
