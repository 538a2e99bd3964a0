#pragma once

#include <QString>

namespace platform {

/// Replaces `to` with a copy of `from`, wholly or not at all.
bool copyFile(const QString& from, const QString& to);

/// `stem + suffix`, or if that is taken the first free one of `stem-2 + suffix`, `stem-3 + suffix` and so on.
QString unusedPath(const QString& stem, const QString& suffix = {});

}  // namespace platform
