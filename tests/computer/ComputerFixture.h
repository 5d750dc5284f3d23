#pragma once

#include "dice/GameFixture.h"

#include "app/Pictures.h"
#include "dice/GameStateText.h"
#include "framework/TestingWidgets.h"
#include "storage/SettingsText.h"

#include <QDir>
#include <QFile>

#include <array>

/// The real program started from a settings file that hands players to the computer; the
/// computer-turn timer is fired by hand.
class ComputerFixture : public GameFixture {
protected:
    void startWith(qint64 players, std::array<bool, 4> computer)
    {
        SettingsValues values;
        values.pelaajaluku = players;
        values.konepelaaja = computer;
        QFile file(QDir(prefsPath()).filePath(QStringLiteral("ZorvonPrefTiedosto")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(BuildSettingsText(values).toUtf8());
        file.close();
        StartProgram();
    }

    void tick() { dice().Timer1->Fire(); }

    fw::BevelButton& pauseButton() { return *dice().BevelButton2; }
    void pressPause() { fw::testing::ButtonOf(pauseButton())->click(); }

    qint64 throws() { return GameStateText::throwCount(state()); }
    qint64 player() { return GameStateText::playerDigit(state()); }
};
