#pragma once

#include <QString>

namespace Module1 {

/// The computer's name, or the empty text on a system too old to tell it.
QString MachineName();

} // namespace Module1
