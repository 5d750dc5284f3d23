#include "storage/HighScoreList.h"

#include "framework/TextUtil.h"

namespace {

const QString kTab = QStringLiteral("\t");

// The best total a game can reach.
constexpr double kMostPoints = 374.0;
constexpr double kRedAbove = 329.0;

} // namespace

void InsertFinishedGame(QStringList& list, const QString& finishedGameText,
                        const QString& shortDateAndTime)
{
    // Every player's line ends in CR, so the field after the last CR is never a player; a text
    // without a final CR loses its last line.
    const QStringList lines = finishedGameText.split(QLatin1Char('\r'));
    for (qsizetype k = 0; k + 1 < lines.size(); ++k) {
        const QString& line = lines[k];
        const QString entry = fw::NthField(line, kTab, 1) + kTab + fw::NthField(line, kTab, 2)
            + kTab + shortDateAndTime;
        const double total = EntryTotal(line);
        qsizetype at = 0;
        while (at < list.size() && EntryTotal(list[at]) > total)
            ++at;
        list.insert(at, entry);
    }
}

double EntryTotal(const QString& entryOrLine)
{
    return fw::Val(fw::NthField(entryOrLine, kTab, 1));
}

QString PercentageText(const QString& entry, QChar decimalSeparator)
{
    return fw::FormatHashDot00(100.0 * (EntryTotal(entry) / kMostPoints), decimalSeparator);
}

bool IsRedTotal(const QString& totalCellText)
{
    return fw::Val(totalCellText) > kRedAbove;
}
