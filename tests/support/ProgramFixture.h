#pragma once

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class App;
class Window1;
class tulos;

/// Runs the real program's start-up in the test process: preferences in a temporary folder,
/// message boxes recorded, timers fired by hand, English texts, a fixed screen.
class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Early start-up, the application's open event and the dice window, as the program does.
    void StartProgram();
    /// Forgets the running program (windows and application object), keeping the seams.
    void TearDownProgram();
    /// Between two cases of a table: forgets the program, empties the preferences folder and
    /// sets every seam back, so that the next case starts as a test of its own would.
    void NextCase();
    App& app();
    Window1& dice();
    tulos& card();
    QString prefsPath() const;
    /// Texts of the message boxes shown since the test began.
    QStringList messages() const;

    QTemporaryDir prefs_;

private:
    void setSeams();
    void clearSeams();
};
