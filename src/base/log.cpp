/*
 * Defines the trace category, which lets warnings and worse through by default.
 */
#include "base/log.h"

Q_LOGGING_CATEGORY(trace, "quelvane", QtWarningMsg)
