/*
 * Checks that Module1::laskenoppatulos fills Module1::noppatulos with how many dice show each
 * face, index 0 for ones up to 5 for sixes, judged by the picture each die shows. The cases roll
 * through the real program, take a die's face picture away, and count in the middle of a spin.
 */
#include "dice/GameFixture.h"

#include "dice/FaceCounts.h"

using Counts = std::array<qint64, 6>;
using FaceCountsTest = GameFixture;

TEST_F(FaceCountsTest, EachDieIsCountedOnceByThePictureItShows)
{
    StartProgram();
    const struct {
        std::array<int, 5> values;
        Counts counts;
    } cases[] = {
        {{2, 5, 2, 5, 5}, {0, 2, 0, 0, 3, 0}},
        {{6, 6, 6, 6, 6}, {0, 0, 0, 0, 0, 5}},
        {{1, 2, 3, 4, 5}, {1, 1, 1, 1, 1, 0}},
    };
    for (const auto& c : cases) {
        // Puts the state text back to the new-game text before each roll, so every case starts
        // from a throw count of 0.
        dice().status->SetText(QStringLiteral("«0»«1»"));
        rollFaces(c.values);
        Module1::laskenoppatulos();
        EXPECT_EQ(Module1::noppatulos, c.counts);
        // A second call gives the same counts: the array is filled afresh, not added to.
        Module1::laskenoppatulos();
        EXPECT_EQ(Module1::noppatulos, c.counts);
    }
}

TEST_F(FaceCountsTest, ADieWithoutAFacePictureIsCountedNowhere)
{
    StartProgram();
    rollFaces({3, 3, 3, 3, 3});
    // Both a null icon and a picture that is no face leave the die uncounted, so only the three
    // dice still showing threes count.
    dice().noppa[1]->SetIcon(nullptr);
    dice().noppa[3]->SetIcon(fw::Picture::FromResources(QStringLiteral("painArvontaEn")));
    Module1::laskenoppatulos();
    EXPECT_EQ(Module1::noppatulos, (Counts{0, 0, 3, 0, 0, 0}));
}

TEST_F(FaceCountsTest, ACountDuringTheSpinIsOfThatInstantAndStaysAsTaken)
{
    StartProgram();
    rollFaces({1, 1, 1, 1, 1});
    scriptFaces({4, 4, 2, 2, 2});
    dice().TimerNopanPyoritys->Fire();
    Module1::laskenoppatulos();
    scriptFaces({6, 6, 6, 6, 6});
    dice().TimerNopanPyoritys->Fire();
    // The count taken after the first timer tick is of 4,4,2,2,2 (three twos, two fours); the
    // second tick shows sixes, but noppatulos keeps the earlier count because nothing counts
    // again.
    EXPECT_EQ(Module1::noppatulos, (Counts{0, 3, 0, 2, 0, 0}));
}
