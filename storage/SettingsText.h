#pragma once
// The text of the settings file and of the older settings file. Only the text lives here;
// finding, reading and replacing the files is the application's job.

#include "scorecard/CardRows.h"

#include <QString>
#include <QStringList>

#include <array>

/// The application's persistent values; a reader sets only what its text gives.
struct SettingsValues {
    qint64 pelaajaluku = 0;                 ///< pelaajaluku: number of players
    std::array<bool, CardRows::kPlayerColumns> konepelaaja{}; ///< konepelaaja: player i+1 is played by the computer
    bool pikalukot = false;                 ///< pikalukot: the hold-shortcut option
    qint64 dorviW1top = 0;                  ///< dice window top
    qint64 dorviW1left = 0;                 ///< dice window left
    std::array<QString, CardRows::kPlayerColumns> pelaajanimet; ///< pelaajanimet: player names, empty = no own name
    QStringList tuloslista;                 ///< tuloslista: the high-score list, in list order

    bool operator==(const SettingsValues&) const = default;
};

/// The whole settings file, every line ended by LF; keeps only the first 51 high-score entries.
QString BuildSettingsText(const SettingsValues& v);

/// Reads the settings file's text into `v`; its lines may end in LF, CR or CR LF, and read the
/// same whichever they end in (a CR LF pair is one line end). Values the text does
/// not give keep what they had; entries are appended to `v.tuloslista`. Returns whether the
/// text is a settings file at all: whether it holds line 1 beginning with the marker, the
/// position line, or the "pel" or "tul" line, as every file the writer writes does (older
/// files and files cut short included). What the reader took from a text without any of them
/// is chance.
bool ReadSettingsText(const QString& fileText, SettingsValues& v);

/// Reads the older settings file's text (CR line ends, no window position) into `v`.
void ReadOlderSettingsText(const QString& fileText, SettingsValues& v);
