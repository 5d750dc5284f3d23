/*
 * Builds the prompt from the game-state text. At game over it gives the caller's announcement
 * alone; otherwise it gives the current player's name part followed by the instruction for the
 * throw count.
 */
#include "dice/TurnPrompt.h"

#include "dice/GameStateText.h"

namespace TurnPrompt {

namespace {

const QChar kCr(13);
const QChar kStop(u'.');

QString turnMessage(qint64 throwCount, const Texts& texts)
{
    switch (throwCount) {
    case 0:
        return texts.heitto1 + kStop;
    case 1:
        // After the first and second roll the person is told to choose holds and then, on a new
        // line after the carriage return, which roll comes next.
        return texts.valitsePidettavat + kStop + kCr + texts.heitto2 + kStop;
    case 2:
        return texts.valitsePidettavat + kStop + kCr + texts.heitto3 + kStop;
    case 3:
        // The last roll is made: only the choice of the category is left, deliberately without a stop.
        return texts.valitseMihinSijoitat;
    default:
        return {};
    }
}

} // namespace

QString namePart(qint64 player, const std::array<QString, CardRows::kPlayerColumns>& names)
{
    // Guards the index: a player digit read as 0 from an unreadable text would otherwise index
    // before the first name.
    if (player < 1 || player > CardRows::kPlayerColumns)
        return {};
    return names[static_cast<std::size_t>(player - 1)] + QStringLiteral("   \u2014   ");
}

QString line(const QString& state, const Texts& texts, const std::array<QString, CardRows::kPlayerColumns>& names,
             const QString& gameOverMessage)
{
    const qint64 throwCount = GameStateText::throwCount(state);
    if (throwCount == GameStateText::kGameOver)
        return gameOverMessage;
    return namePart(GameStateText::playerDigit(state), names) + turnMessage(throwCount, texts);
}

} // namespace TurnPrompt
