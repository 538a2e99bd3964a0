#include "platform/data_folder_lock.h"

#include <QDir>

namespace platform {

DataFolderLock::DataFolderLock(const QString& folder) : file_(QDir(folder).filePath("lock")) {
    QDir().mkpath(folder);
    // Age says nothing about a game that is left running; only the death of its process frees the lock.
    file_.setStaleLockTime(0);
    heldByAnother_ = !file_.tryLock() && file_.error() == QLockFile::LockFailedError && QFileInfo(folder).isWritable();
}

}  // namespace platform
