/*
 * Rebuilds the face tally noppatulos from scratch from the face each die shows now; a die without
 * a face (-1) is left out of the count.
 */
#include "dice/FaceCounts.h"

#include "dice/Window1.h"

namespace Module1 {

void laskenoppatulos()
{
    noppatulos.fill(0);
    for (const int face : Window1::instance().faceIndexes())
        if (face >= 0)
            ++noppatulos[face];
}

} // namespace Module1
