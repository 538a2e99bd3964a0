#include "platform/store.h"

#include <QDir>
#include <QFileInfo>

#include "base/log.h"
#include "platform/files.h"
#include "platform/store_file.h"

namespace platform {

using store_file::State;

Store::Store(QString path) : path_(std::move(path)) {
    store_file::Content content = store_file::read(path_);
    switch (content.state) {
        case State::Sound:
            values_ = std::move(content.values);
            copying_ = std::async(std::launch::async, copyFile, path_, copyPath());
            break;
        case State::Blank:
            // A copy proves that there was something: the file was cut to nothing, or a recovery was interrupted.
            if (QFile::exists(copyPath())) recover();
            break;
        case State::Damaged: recover(); break;
        case State::Unreadable: writable_ = false; break;
    }
}

QCborValue Store::get(const QString& key) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? QCborValue() : entry->second;
}

void Store::set(const QString& key, const QCborValue& value) {
    if (value.isUndefined()) return remove(key);
    QCborValue& kept = values_[key];
    if (kept == value) return;
    kept = value;
    changed_.insert(key);
}

void Store::remove(const QString& key) {
    if (values_.erase(key) > 0) changed_.insert(key);
}

void Store::clear() {
    markAllChanged();
    values_.clear();
}

bool Store::flush() {
    if (!writable_) return false;
    if (const QFileInfo file(path_); file.size() == 0) {
        file.dir().mkpath(".");
        markAllChanged();
    }
    if (changed_.empty()) return true;

    if (copying_.valid() && !copying_.get()) qCWarning(trace) << "No copy could be kept of" << path_;
    if (!store_file::write(path_, values_, changed_)) return false;
    changed_.clear();
    return true;
}

void Store::markAllChanged() {
    for (const auto& [key, value] : values_) changed_.insert(key);
}

void Store::recover() {
    recovery_ = Recovery{};
    if (QFile::exists(path_)) {
        const QString aside = unusedPath(path_ + ".damaged");
        writable_ = QDir().rename(path_, aside);
        if (writable_) recovery_->setAsideAs = aside;
    }

    store_file::Content copy = store_file::read(copyPath());
    values_ = std::move(copy.values);
    recovery_->restored = copy.state == State::Sound;
    if (copy.state == State::Damaged) QDir().rename(copyPath(), unusedPath(copyPath() + ".damaged"));
    // Should this fail there is no file, and the next flush writes every key.
    if (writable_ && recovery_->restored) copyFile(copyPath(), path_);

    qCWarning(trace).noquote() << path_ << "was damaged;"
                               << (recovery_->restored ? "going on from the last good start." : "starting afresh.");
}

}  // namespace platform
