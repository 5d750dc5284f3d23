#pragma once

#include <QtGlobal>

#include <random>

namespace fw {

/// The framework's random source: an integer in a closed range.
class Random {
public:
    Random();
    /// A uniformly drawn integer from `low` to `high`, both included.
    qint64 InRange(qint64 low, qint64 high);

private:
    std::mt19937_64 engine_;
};

} // namespace fw

namespace fw::testing {
/// Every Random draws these values first, in order (each clamped into the asked range).
void ScriptRandom(std::initializer_list<qint64> values);
void ClearRandomScript();
/// Random objects made from now on start from this seed (0: from the system's entropy again).
void SeedRandom(quint64 seed);
} // namespace fw::testing
