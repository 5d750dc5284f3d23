/*
 * Reads the two single-digit fields of the game-state text leniently and builds new texts.
 * afterRoll rewrites only the throw count and copies the rest unchanged, so the player part
 * survives every roll.
 */
#include "dice/GameStateText.h"

#include "framework/TextUtil.h"
#include "scorecard/CardRows.h"

namespace GameStateText {

namespace {

const QChar kOpen(0x00AB);
const QChar kClose(0x00BB);

qint64 digitAt(const QString& state, qint64 position)
{
    return fw::ValInt(fw::Mid(state, position, 1));
}

} // namespace

qint64 throwCount(const QString& state)
{
    return digitAt(state, 2);
}

qint64 playerDigit(const QString& state)
{
    return digitAt(state, 5);
}

std::optional<qint64> currentColumn(const QString& state)
{
    const qint64 player = playerDigit(state);
    if (player >= 1 && player <= CardRows::kPlayerColumns)
        return player;
    return std::nullopt;
}

QString make(qint64 throwCount, qint64 player)
{
    return kOpen + fw::Str(throwCount) + kClose + kOpen + fw::Str(player) + kClose;
}

QString newGame()
{
    return make(0, 1);
}

QString afterRoll(const QString& state)
{
    // Copies from position 3 on, so "«1»«2»" becomes "«2»«2»". The fixed positions 2 and 5 hold
    // only while both numbers stay single digits, as 0 to 4 and 1 to 4 do.
    return kOpen + fw::Str(throwCount(state) + 1) + fw::Mid(state, 3);
}

} // namespace GameStateText
