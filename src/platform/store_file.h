#pragma once

#include <map>
#include <set>

#include <QCborValue>

/// The form of a store on disk: an SQLite file with a row for each key.
namespace platform::store_file {

using Values = std::map<QString, QCborValue>;

enum class State {
    Sound,
    Blank,  ///< missing, or never written to
    Damaged,
    Unreadable,  ///< perhaps sound, but out of reach
};

struct Content {
    State state = State::Blank;
    Values values;  ///< empty unless it is sound
};

Content read(const QString& path);

/// Brings the rows of `keys` into line with `values`, in one transaction.
bool write(const QString& path, const Values& values, const std::set<QString>& keys);

}  // namespace platform::store_file
