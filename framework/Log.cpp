/*
 * Defines both logging categories; zorvo.boxes drops debug messages unless rules enable them.
 */
#include "framework/Log.h"

namespace fw {
Q_LOGGING_CATEGORY(lcZorvo, "zorvo")
Q_LOGGING_CATEGORY(lcBoxes, "zorvo.boxes", QtInfoMsg)
} // namespace fw
