#include "framework/Log.h"

namespace fw {
Q_LOGGING_CATEGORY(lcZorvo, "zorvo")
} // namespace fw
