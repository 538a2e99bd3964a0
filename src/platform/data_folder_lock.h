#pragma once

#include <QLockFile>

namespace platform {

/// Keeps a second game away from a data folder, which it makes if need be. A game that was killed holds no lock.
class DataFolderLock {
public:
    explicit DataFolderLock(const QString& folder);

    /// Whether another running game has the folder. One that cannot be written to is in nobody's hands.
    bool heldByAnother() const { return heldByAnother_; }

private:
    QLockFile file_;
    bool heldByAnother_ = false;
};

}  // namespace platform
