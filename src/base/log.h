#pragma once

#include <QLoggingCategory>

/// The trace log. `qCDebug(trace)` is quiet unless QT_LOGGING_RULES="quelvane.debug=true"; `qCWarning(trace)` shows.
Q_DECLARE_LOGGING_CATEGORY(trace)
