/*
 * Maps each score-card row index to its designed name and a title function, and gives the text a
 * cell holds when free or in a new game. Every row lookup goes through info, which keeps any index
 * inside the table.
 */
#include "scorecard/CardRows.h"

#include "app/Module1Texts.h"

#include <array>

namespace CardRows {

namespace {
struct RowInfo {
    const char* designedName;
    QString (*title)(const QString& language);
};

// One line per row, in card order.
const std::array<RowInfo, kRowCount> kRows = {{
    {"ones", Module1::kOtsiYkkoset},
    {"twos", Module1::kOtsiKakkoset},
    {"threes", Module1::kOtsiKolmoset},
    {"fours", Module1::kOtsiNeloset},
    {"fives", Module1::kOtsiViitoset},
    {"sixes", Module1::kOtsiKuutoset},
    {"bonus", Module1::kOtsiBonus},
    {"upper", Module1::kOtsiYlakerta},
    {"pair", Module1::kOtsiPari},
    {"two pairs", Module1::kOtsi2Paria},
    {"three of a kind", Module1::kOtsiKolmiluku},
    {"four of a kind", Module1::kOtsiNeliluku},
    {"small straight", Module1::kOtsiPSuora},
    {"large straight", Module1::kOtsiSSuora},
    {"house", Module1::kOtsiMokki},
    {"chance", Module1::kOtsiSattuma},
    {"zorvo", Module1::kOtsiZorvo},
    {"total", Module1::kOtsiYhteensa},
}};

const RowInfo& info(int row)
{
    // An index outside 0 to kRowCount - 1 falls back to the grand total: row -1 and row 18 both
    // read entry 17, so title and designedName give the total's.
    return kRows[static_cast<std::size_t>(row >= 0 && row < kRowCount ? row : kGrandTotal)];
}
} // namespace

QString freeCellMarker()
{
    return QString(QChar(0x2014));
}

bool isFreeCell(const QString& cellText)
{
    return cellText == freeCellMarker();
}

QString freshText(int row)
{
    // Totals start at "0" because they are computed. Categories start with the marker so that
    // isFreeCell can tell a placed 0 from a free cell.
    return isTotal(row) ? QStringLiteral("0") : freeCellMarker();
}

QString title(int row)
{
    return info(row).title(QString());
}

QString designedName(int row)
{
    return QString::fromLatin1(info(row).designedName);
}

} // namespace CardRows
