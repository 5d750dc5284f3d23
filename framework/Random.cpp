/*
 * Draws integers from a 64-bit Mersenne Twister, seeded from the test seed when set, otherwise
 * from the system. Values queued by ScriptRandom are shared by every instance and are served
 * before any drawn value.
 */
#include "framework/Random.h"

#include <algorithm>
#include <deque>

namespace {
std::deque<qint64>& script()
{
    static std::deque<qint64> values;
    return values;
}
quint64& fixedSeed()
{
    static quint64 seed = 0;
    return seed;
}
} // namespace

namespace fw {

Random::Random()
    : engine_(fixedSeed() != 0 ? fixedSeed() : std::random_device{}())
{
}

qint64 Random::InRange(qint64 low, qint64 high)
{
    // Reversed bounds are accepted: InRange(6, 1) behaves as InRange(1, 6).
    if (high < low)
        std::swap(low, high);
    if (!script().empty()) {
        const qint64 value = script().front();
        script().pop_front();
        // A scripted value outside the range is pinned to it: 9 asked for 1..6 gives 6.
        return std::clamp(value, low, high);
    }
    return std::uniform_int_distribution<qint64>(low, high)(engine_);
}

} // namespace fw

namespace fw::testing {
void ScriptRandom(std::initializer_list<qint64> values)
{
    script().insert(script().end(), values.begin(), values.end());
}
void ClearRandomScript()
{
    script().clear();
}
void SeedRandom(quint64 seed)
{
    fixedSeed() = seed;
}
} // namespace fw::testing
