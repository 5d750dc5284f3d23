#pragma once
// Properties the settings readers and writer keep whatever bytes the file holds. Shared by the
// libFuzzer target and its seeded randomized stand-in, so both check the same things.

#include "storage/SettingsText.h"

#include <QByteArray>
#include <QString>

#include <algorithm>

namespace settingsfuzz {

inline QString Blanked(QString text, bool tabsToo)
{
    for (QChar& c : text) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || (tabsToo && c == QLatin1Char('\t')))
            c = QLatin1Char(' ');
    }
    return text;
}

// Values no text is likely to give, to see what a reader keeps.
inline SettingsValues Sentinel()
{
    SettingsValues v;
    v.pelaajaluku = 77;
    v.konepelaaja = {true, false, false, true};
    v.pikalukot = true;
    v.dorviW1top = -77;
    v.dorviW1left = 777;
    v.pelaajanimet = {QStringLiteral("s0"), QStringLiteral("s1"), QStringLiteral("s2"),
                      QStringLiteral("s3")};
    v.tuloslista = {QStringLiteral("1\tkeep\td"), QStringLiteral("2\tkeep\td")};
    return v;
}

// Writing what was read and reading it back gives the same values, but for the characters the
// writer blanks out and the entries it leaves out; a second round changes nothing.
inline QString CheckRoundTrip(const SettingsValues& read)
{
    const QString built = BuildSettingsText(read);
    const qsizetype kept = std::min<qsizetype>(read.tuloslista.size(), 51);
    if (built.contains(QLatin1Char('\r')))
        return QStringLiteral("written text holds a CR");
    if (built.count(QLatin1Char('\n')) != 5 + kept || !built.endsWith(QLatin1Char('\n')))
        return QStringLiteral("written text does not have 5 lines plus one per kept entry");

    SettingsValues again;
    ReadSettingsText(built, again);
    SettingsValues expected = read;
    for (QString& name : expected.pelaajanimet)
        name = Blanked(name, true);
    expected.tuloslista.clear();
    for (qsizetype i = 0; i < kept; ++i)
        expected.tuloslista << Blanked(read.tuloslista[i], false);
    // A fourth name "lukko1" turns the option on by itself.
    expected.pikalukot = read.pikalukot || built.contains(QStringLiteral("\tlukko1\n"));
    if (!(again == expected))
        return QStringLiteral("written and read again, the values differ");

    SettingsValues third;
    ReadSettingsText(BuildSettingsText(again), third);
    if (!(third == again))
        return QStringLiteral("a second round trip changes the values");
    return {};
}

// Reading onto other values sets a value exactly as reading onto the initial ones does, or
// leaves it alone; entries are appended after the ones already there.
inline QString CheckKeepsTheRest(const SettingsValues& fresh, const SettingsValues& onto)
{
    const SettingsValues initial;
    const SettingsValues before = Sentinel();
    auto setOrKept = [](const auto& got, const auto& fromFresh, const auto& old, const auto& init) {
        return got == fromFresh || (got == old && fromFresh == init);
    };
    if (!setOrKept(onto.pelaajaluku, fresh.pelaajaluku, before.pelaajaluku, initial.pelaajaluku)
        || !setOrKept(onto.konepelaaja, fresh.konepelaaja, before.konepelaaja,
                      initial.konepelaaja)
        || !setOrKept(onto.dorviW1top, fresh.dorviW1top, before.dorviW1top, initial.dorviW1top)
        || !setOrKept(onto.dorviW1left, fresh.dorviW1left, before.dorviW1left,
                      initial.dorviW1left)
        || !setOrKept(onto.pelaajanimet, fresh.pelaajanimet, before.pelaajanimet,
                      initial.pelaajanimet))
        return QStringLiteral("reading onto other values did not set or keep a value");
    if (!onto.pikalukot)
        return QStringLiteral("the reader turned the hold-shortcut option off");
    if (onto.tuloslista != before.tuloslista + fresh.tuloslista)
        return QStringLiteral("entries were not appended after the existing ones");
    return {};
}

/// The first broken property for this file content, or the empty text when all hold.
inline QString CheckSettingsBytes(const QByteArray& bytes)
{
    const QString text = QString::fromUtf8(bytes);

    SettingsValues current;
    ReadSettingsText(text, current);
    for (const QString& entry : current.tuloslista) {
        if (entry.isEmpty() || entry.contains(QLatin1Char('\n')) || entry.contains(QLatin1Char('\r')))
            return QStringLiteral("current reader: an entry is empty or holds a line end");
    }
    for (const QString& name : current.pelaajanimet) {
        if (name.contains(QLatin1Char('\r')) || name.contains(QLatin1Char('\t')))
            return QStringLiteral("current reader: a name holds a CR or a TAB");
    }
    if (QString problem = CheckRoundTrip(current); !problem.isEmpty())
        return QStringLiteral("current reader: ") + problem;

    SettingsValues onto = Sentinel();
    ReadSettingsText(text, onto);
    if (QString problem = CheckKeepsTheRest(current, onto); !problem.isEmpty())
        return QStringLiteral("current reader: ") + problem;

    // The same lines read the same whichever line end ends them: LF, CR or CR LF.
    const QString lfLines =
        QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const struct { const char* name; QString lineEnd; } lineEnds[] = {
        {"LF", QStringLiteral("\n")}, {"CR", QStringLiteral("\r")}, {"CR LF", QStringLiteral("\r\n")},
    };
    for (const auto& lineEnd : lineEnds) {
        SettingsValues same;
        ReadSettingsText(QString(lfLines).replace(QLatin1Char('\n'), lineEnd.lineEnd), same);
        if (!(same == current))
            return QStringLiteral("the text with %1 line ends reads differently").arg(QLatin1String(lineEnd.name));
    }

    SettingsValues older;
    ReadOlderSettingsText(text, older);
    if (older.dorviW1top != 0 || older.dorviW1left != 0)
        return QStringLiteral("older reader: took a window position");
    for (const QString& entry : older.tuloslista) {
        if (entry.isEmpty() || entry.contains(QLatin1Char('\r')))
            return QStringLiteral("older reader: an entry is empty or holds a CR");
    }
    if (QString problem = CheckRoundTrip(older); !problem.isEmpty())
        return QStringLiteral("older reader: ") + problem;

    SettingsValues olderOnto = Sentinel();
    ReadOlderSettingsText(text, olderOnto);
    if (QString problem = CheckKeepsTheRest(older, olderOnto); !problem.isEmpty())
        return QStringLiteral("older reader: ") + problem;

    // Both readers follow the same rules, one at LF and one at CR.
    if (!text.contains(QLatin1Char('\r'))) {
        SettingsValues swapped;
        ReadOlderSettingsText(QString(text).replace(QLatin1Char('\n'), QLatin1Char('\r')), swapped);
        swapped.dorviW1top = current.dorviW1top;
        swapped.dorviW1left = current.dorviW1left;
        // What the older reader keeps of a text holds CR where the current one holds LF.
        for (QString& name : swapped.pelaajanimet)
            name.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        for (QString& entry : swapped.tuloslista)
            entry.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        if (!(swapped == current))
            return QStringLiteral("the older reader at CR differs from the current one at LF");
    }
    return {};
}

} // namespace settingsfuzz
