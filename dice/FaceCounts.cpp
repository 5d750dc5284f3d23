#include "dice/FaceCounts.h"

#include "app/App.h"
#include "dice/Window1.h"

namespace Module1 {

void laskenoppatulos()
{
    noppatulos.fill(0);
    const App& app = App::instance();
    const Window1& dice = Window1::instance();
    for (const fw::BevelButton* die : dice.noppa)
        for (int face = 0; face < 6; ++face)
            if (die->Icon() && die->Icon() == app.noppaikonit[face])
                ++noppatulos[face];
}

} // namespace Module1
