#include "scorecard/tulos.h"

#include "app/App.h"
#include "dice/Window1.h"
#include "framework/Keyboard.h"
#include "framework/TextUtil.h"

#include <utility>

bool tulos::Event_KeyDown(const QString& key)
{
    // With the option on, Command with 1 to 5 holds or releases a die and Command with 0 rolls,
    // so a turn can be played from the keyboard while the card is in front.
    if (!App::instance().pikalukot || !fw::Keyboard::CommandKeyDown())
        return false;
    Window1& dice = Window1::instance();
    if (key.size() == 1 && key[0] >= QLatin1Char('1') && key[0] <= QLatin1Char('5')) {
        const int die = key[0].digitValue() - 1;
        dice.setHold(die, !dice.held(die));
    } else if (key == QLatin1String("0")) {
        dice.teearvonta();
    }
    return false;
}

void tulos::PushButton1_Action(fw::PushButton&)
{
    // A fixed card with only five of a kind left open in every column, for trying out the end
    // of a game.
    using namespace CardRows;
    const std::pair<int, const char*> kFill[] = {
        {kOnes, "3"}, {kOnes + 1, "6"}, {kOnes + 2, "0"}, {kOnes + 3, "8"}, {kOnes + 4, "10"},
        {kSixes, "12"}, {kPair, "6"}, {kTwoPairs, "14"}, {kThreeOfAKind, "6"}, {kFourOfAKind, "8"},
        {kSmallStraight, "0"}, {kLargeStraight, "0"}, {kFullHouse, "8"}};
    for (const auto& [row, text] : kFill)
        for (int column = 1; column <= kPlayerColumns; ++column)
            ListBox1->SetCell(row, column, QString::fromLatin1(text));
    for (int column = 1; column <= kPlayerColumns; ++column)
        ListBox1->SetCell(kChance, column, column <= 2 ? QStringLiteral("12") : fw::Str(column));
}
