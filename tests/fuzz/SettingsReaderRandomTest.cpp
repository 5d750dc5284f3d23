// Stand-in for the libFuzzer run where clang's libFuzzer is not available: seeded random
// mutations of settings texts, checked against the same properties.

#include "fuzz/SettingsInvariants.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <array>
#include <random>

namespace {

// Fragments inserted whole at random offsets: each kind of line break, the markers the start texts
// use framed by either break, the field separators, the header prefix and short values. Mutations
// built from them keep more of the structure the reader parses than single random bytes would.
const std::array<const char*, 16> kTokens = {
    "\n", "\r", "\t", "\r\n", "\npel\n", "\ntul\n", "\rpel\r", "\rtul\r", "tikkuTL|", "|",
    "\tlukko1\n", "Zorvo1.2pref", "-", "2.9", "0101", "\xC3\xA5\xF0\x9F\x98\x80",
};

// Chooses one of four seeds by generator value modulo 4: an empty text, a text separated by LF, a
// text separated by CR that has list rows, or a text from BuildSettingsText. That last one gets a
// player count from -1 to 5 and 0 to 59 list lines, each starting with a number from 0 to 374.
QByteArray StartText(std::mt19937& random)
{
    switch (random() % 4) {
    case 0:
        return {};
    case 1:
        return "Zorvo1.2pref\t2\t0100\tlukko0\ntikkuTL|120|300\npel\nAnna\t\t\t\ntul\n";
    case 2:
        return "Zorvo1.2pref\t4\t1111\tlukko1\rtikkuTL|-5|9\rpel\rA\tB\tC\tD\rtul\r"
               "300\tA\t1.2.24 10.00\r\r200\tB\t1.2.24 10.00\r";
    default: {
        SettingsValues v;
        v.pelaajaluku = static_cast<int>(random() % 7) - 1;
        v.pelaajanimet = {QStringLiteral("Ann"), QStringLiteral("lukko1"), {}, QStringLiteral("Ö")};
        for (unsigned i = random() % 60; i > 0; --i)
            v.tuloslista << QStringLiteral("%1\tP\td").arg(random() % 375);
        return BuildSettingsText(v).toUtf8();
    }
    }
}

// Applies 1 to 8 edits in turn, each chosen modulo 4: insert a token, insert one random byte,
// remove up to 11 bytes, or overwrite one byte.
QByteArray Mutated(QByteArray text, std::mt19937& random)
{
    for (unsigned edits = 1 + random() % 8; edits > 0; --edits) {
        const qsizetype at = text.isEmpty() ? 0 : static_cast<qsizetype>(random() % (text.size() + 1));
        switch (random() % 4) {
        case 0:
            text.insert(at, kTokens[random() % kTokens.size()]);
            break;
        case 1:
            text.insert(at, static_cast<char>(random() % 256));
            break;
        case 2:
            text.remove(at, static_cast<qsizetype>(random() % 12));
            break;
        default:
            // The offset may equal the size, and then there is no byte to overwrite, so this edit
            // changes nothing.
            if (at < text.size())
                text[at] = static_cast<char>(random() % 256);
            break;
        }
    }
    return text;
}

} // namespace

// The fixed seed replays the same 100000 texts on every run. A failure prints the property message
// and the percent-encoded input so that control bytes stay readable.
TEST(SettingsReaderFuzz, RandomTextsKeepTheReaderProperties)
{
    std::mt19937 random(20240601u);
    for (int i = 0; i < 100000; ++i) {
        const QByteArray text = Mutated(StartText(random), random);
        const QString problem = settingsfuzz::CheckSettingsBytes(text);
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString() << "\nfor: "
                                       << text.toPercentEncoding().toStdString();
    }
}
