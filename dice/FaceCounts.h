#pragma once

#include <array>

#include <QtGlobal>

namespace Module1 {

/// How many dice show each face: element k counts face k + 1 (noppatulos = die result).
inline std::array<qint64, 6> noppatulos{};

/// Counts the dice as they show now, each die's face known by the identity of its picture.
void laskenoppatulos();

} // namespace Module1
