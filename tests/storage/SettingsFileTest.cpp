/*
 * Tests the settings file end to end: each test starts the program through ProgramFixture, changes
 * values in the app, the dice window and the score card, quits by some route, and checks what
 * lands in the preferences folder and what the next start restores. The cases cover every kind of
 * line end, an older file that is taken over but left unchanged, bad or very large contents, a
 * position off every screen, a folder standing where the file should be, no preferences folder at
 * all, and a full disk. Tests that start the program more than once tear it down between runs.
 */
#include "support/FullDisk.h"
#include "support/ProgramFixture.h"
#include "support/Files.h"

#include "app/App.h"
#include "dice/Window1.h"
#include "framework/FolderItem.h"
#include "scorecard/tulos.h"
#include "storage/SettingsText.h"
#include "ui/Menu.h"

#include <QDir>
#include <QFile>

#include <csignal>

class SettingsFileTest : public ProgramFixture {
protected:
    // The file the program writes on quitting and reads first on start.
    QString settingsPath() const { return QDir(prefsPath()).filePath(QStringLiteral("ZorvonPrefTiedosto")); }
    // Read at start when it is the only file present, as the older-file test shows, and never
    // rewritten.
    QString olderPath() const { return QDir(prefsPath()).filePath(QStringLiteral("ZorvonAsetusTiedosto")); }
    /// Quits through the menu, as a player would, and forgets this run's application.
    void quitAndRestart()
    {
        app().Choose(Menu::Item(QStringLiteral("FileQuit")));
        // Tearing down before starting again makes the second run read the file written by the
        // quit, not the live state.
        ProgramFixture::TearDownProgram();
        StartProgram();
    }
};

TEST_F(SettingsFileTest, QuittingWritesTheFileAndTheNextStartRestoresEverything)
{
    StartProgram();
    // List index 2 is three players: after the restart both the count and the shown text are 3.
    dice().pelaajaluku->SetListIndex(2);
    app().konepelaaja = {false, true, false, false};
    app().pikalukot = true;
    card().vaihdanimi(QStringLiteral("Anna"), 0);
    card().vaihdanimi(QStringLiteral("Eero"), 2);
    dice().SetLeft(300);
    dice().SetTop(120);
    // Entries are score, name and date separated by tabs.
    app().tuloslista = {QStringLiteral("240\tAnna\t1.1.2026 12.00"), QStringLiteral("180\tEero\t1.1.2026 12.00")};

    quitAndRestart();

    EXPECT_EQ(app().pelaajaluku, 3);
    EXPECT_EQ(dice().pelaajaluku->Text(), QStringLiteral("3"));
    EXPECT_EQ(app().konepelaaja, (std::array<bool, 4>{false, true, false, false}));
    EXPECT_TRUE(app().pikalukot);
    EXPECT_EQ(card().BBpelaaja[0]->Caption(), QStringLiteral("Anna"));
    EXPECT_EQ(card().BBpelaaja[1]->Caption(), QStringLiteral("Player 2"));
    EXPECT_EQ(card().BBpelaaja[2]->Caption(), QStringLiteral("Eero"));
    EXPECT_EQ(dice().Left(), 300);
    EXPECT_EQ(dice().Top(), 120);
    // Only the dice window's position is stored; the card ends up 280 to its right, 300 + 280 =
    // 580.
    EXPECT_EQ(card().Left(), 580);
    ASSERT_EQ(app().tuloslista.size(), 2);
    EXPECT_EQ(app().tuloslista.first(), QStringLiteral("240\tAnna\t1.1.2026 12.00"));
    // Marker, count 3, one computer flag per player (0100), lukko1 for hold shortcuts on, position
    // as top|left, names with the empty second and fourth left blank, then tul and the entries,
    // which is why only the start is compared.
    EXPECT_TRUE(readFile(settingsPath()).startsWith("Zorvo1.2pref\t3\t0100\tlukko1\ntikkuTL|120|300\npel\nAnna\t\tEero\t\ntul\n"));
}

TEST_F(SettingsFileTest, NamesReadTheSameWhicheverLineEndsTheFileHasAndSurviveTheQuit)
{
    const QByteArray lf = "Zorvo1.2pref\t4\t0000\tlukko0\ntikkuTL|50|10\npel\nAnna\tBo\t\t\ntul\n"
                          "300\tAnna\t1.1.2026 12.00\n";
    for (const char* lineEnd : {"\n", "\r", "\r\n"}) {
        // CR and LF cannot be printed, so the trace shows them percent-encoded.
        SCOPED_TRACE(QByteArray(lineEnd).toPercentEncoding().toStdString());
        writeFile(settingsPath(), QByteArray(lf).replace("\n", lineEnd));
        StartProgram();
        EXPECT_EQ(card().BBpelaaja[0]->Caption(), QStringLiteral("Anna"));
        EXPECT_EQ(card().BBpelaaja[1]->Caption(), QStringLiteral("Bo"));
        EXPECT_EQ(card().BBpelaaja[2]->Caption(), QStringLiteral("Player 3"));
        EXPECT_EQ(card().BBpelaaja[3]->Caption(), QStringLiteral("Player 4"));
        EXPECT_EQ(app().tuloslista, QStringList{QStringLiteral("300\tAnna\t1.1.2026 12.00")});
        app().Choose(Menu::Item(QStringLiteral("FileQuit")));
        // Whatever line ends were read, quitting writes LF, byte for byte the same as lf.
        EXPECT_EQ(readFile(settingsPath()), lf);
        TearDownProgram();
    }
}

TEST_F(SettingsFileTest, TheSettingsAreWrittenOnceWhicheverRoadQuits)
{
    StartProgram();
    // Closing the dice window is one road to quitting and writes the file.
    dice().Close();
    ASSERT_TRUE(QFile::exists(settingsPath()));
    const QByteArray written = readFile(settingsPath());
    // With the file gone, any later write would show up as a new file.
    QFile::remove(settingsPath());
    // Every later request to quit is the same quit: nothing is written again.
    app().Quit(0);
    // The score card is closed only when one exists.
    tulos::exists() ? tulos::instance().Close() : void();
    EXPECT_FALSE(QFile::exists(settingsPath()));
    // A fresh start writes two players and no computer flags.
    EXPECT_TRUE(written.startsWith("Zorvo1.2pref\t2\t0000\tlukko0\n"));
}

TEST_F(SettingsFileTest, AnOlderFileAloneIsTakenOverAndKept)
{
    // The older file ends its lines with CR.
    const QByteArray older = "Zorvo1.2pref\t1\t1000\tlukko1\rtikkuTL|400|400\rpel\rVanha\t\t\t\rtul\r300\tVanha\t2.2.2020 10.00\r";
    writeFile(olderPath(), older);
    StartProgram();
    EXPECT_EQ(app().pelaajaluku, 1);
    EXPECT_TRUE(app().konepelaaja[0]);
    EXPECT_TRUE(app().pikalukot);
    EXPECT_EQ(card().BBpelaaja[0]->Caption(), QStringLiteral("Vanha"));
    EXPECT_EQ(app().tuloslista, QStringList{QStringLiteral("300\tVanha\t2.2.2020 10.00")});
    // Its tikkuTL line is ignored, so the window keeps the default top 50 and left 10.
    EXPECT_EQ(dice().Top(), 50) << "the older file has no window position";
    EXPECT_EQ(dice().Left(), 10);

    quitAndRestart();
    EXPECT_TRUE(QFile::exists(settingsPath()));
    // Quitting writes the current file and leaves the older one byte for byte as it was.
    EXPECT_EQ(readFile(olderPath()), older);
    EXPECT_EQ(app().pelaajaluku, 1);
    EXPECT_EQ(app().tuloslista.size(), 1);
}

TEST_F(SettingsFileTest, BadFilesNeverStopTheGame)
{
    QByteArray manyEntries = "Zorvo1.2pref\t4\t0000\tlukko0\ntikkuTL|60|20\npel\n\t\t\t\ntul\n";
    // i % 375 keeps every score from 0 to 374.
    for (int i = 0; i < 20000; ++i)
        manyEntries += QByteArray::number(i % 375) + "\tPlayer\t1.1.2026 12.00\n";
    QByteArray binary(4096, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char((i * 37 + 11) % 256);
    // Each case gives the player count the dice window should show and how many entries the app
    // should hold after the start.
    const struct {
        const char* name;
        QByteArray text;
        qint64 players;
        int entries;
    } cases[] = {
        {"empty", "", 2, 0},
        {"binary", binary, 2, 0},
        {"truncated in the first line", "Zorvo1.2pref\t3", 3, 0},
        {"no pel or tul line", "Zorvo1.2pref\t1\t0000\tlukko0\ntikkuTL|60|20\n", 1, 0},
        {"player count out of range", "Zorvo1.2pref\t9\t0000\tlukko0\npel\n\t\t\t\ntul\n", 2, 0},
        {"twenty thousand entries", manyEntries, 4, 20000},
        {"invalid UTF-8", "Zorvo1.2pref\t1\t0000\tlukko0\npel\n\xff\xfe\t\t\t\ntul\n", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(settingsPath(), c.text);
        StartProgram();
        EXPECT_EQ(dice().pelaajaluku->Text(), QString::number(c.players));
        // The status text is the same whatever the file held.
        EXPECT_EQ(dice().status->Text(), QStringLiteral("«0»«1»"));
        EXPECT_EQ(app().tuloslista.size(), c.entries);
        app().Quit(0);
        // Even after a bad file, quitting writes a well-formed one.
        EXPECT_TRUE(readFile(settingsPath()).startsWith("Zorvo1.2pref\t"));
        TearDownProgram();
    }
}

TEST_F(SettingsFileTest, AWindowPositionOffEveryScreenIsForgotten)
{
    // 90000 and -90000 lie off every screen, so the defaults 50 and 10 are used.
    writeFile(settingsPath(), "Zorvo1.2pref\t2\t0000\tlukko0\ntikkuTL|90000|-90000\npel\n\t\t\t\ntul\n");
    StartProgram();
    EXPECT_EQ(dice().Top(), 50);
    EXPECT_EQ(dice().Left(), 10);
}

TEST_F(SettingsFileTest, AnUnreadableFileIsKeptAsideAndTheGameStartsWithDefaults)
{
    // A folder where the file should be: it exists but cannot be read as a file.
    ASSERT_TRUE(QDir(prefsPath()).mkdir(QStringLiteral("ZorvonPrefTiedosto")));
    // A file inside the folder shows later whether the folder was kept whole.
    writeFile(settingsPath() + QStringLiteral("/inside"), "kept");
    StartProgram();
    EXPECT_EQ(dice().pelaajaluku->Text(), QStringLiteral("2"));
    app().Quit(0);
    EXPECT_TRUE(readFile(settingsPath()).startsWith("Zorvo1.2pref\t2\t"));
    // The folder is moved aside under the ".unreadable" suffix with its contents intact, freeing
    // the name for the new file.
    EXPECT_EQ(readFile(settingsPath() + QStringLiteral(".unreadable/inside")), QByteArray("kept"));
}

TEST_F(SettingsFileTest, WithoutAPreferencesFolderTheGameStartsAndQuits)
{
    // The framework's test hook makes the preferences folder unavailable for this run.
    fw::testing::SetNoPreferencesFolder(true);
    StartProgram();
    EXPECT_EQ(dice().pelaajaluku->Text(), QStringLiteral("2"));
    app().Quit(0);
    // The quit still goes through even though nothing can be written.
    EXPECT_TRUE(app().IsQuitting());
}

TEST_F(SettingsFileTest, AFailedWriteLeavesThePreviousFileWhole)
{
    const QByteArray previous = "Zorvo1.2pref\t3\t0000\tlukko0\ntikkuTL|60|20\npel\nA\tB\tC\t\ntul\n";
    writeFile(settingsPath(), previous);
    StartProgram();
    // Two hundred long entries make the text far longer than the full disk lets any file grow.
    app().tuloslista = QStringList(200, QStringLiteral("100\tSomebody with a long name\t1.1.2026 12.00"));

    {
        // A full disk: no file may grow beyond a few bytes while the settings are written.
        const FullDisk full;
        app().Quit(0);
    }

    // The old file is not truncated or partly overwritten.
    EXPECT_EQ(readFile(settingsPath()), previous);
    // No temporary or partial file is left beside it.
    EXPECT_EQ(QDir(prefsPath()).entryList(QDir::Files), QStringList{QStringLiteral("ZorvonPrefTiedosto")});
}
