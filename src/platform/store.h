#pragma once

#include <future>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include <QCborValue>
#include <QString>

namespace platform {

/// Keys and their values, kept in memory and written to one file by `flush`. However the process ends, the file holds
/// what one flush or the next wrote, never a mixture.
class Store {
public:
    /// What was done about a damaged file when the store was opened.
    struct Recovery {
        QString setAsideAs;     ///< where the damaged file now lies; empty if it could not be moved
        bool restored = false;  ///< whether the copy from the last good start took its place; else the store is empty
    };

    /// Reads `path`; a file that is not there yet is an empty store.
    explicit Store(QString path);

    /// Undefined when the key is absent, as are the absent entries of a list.
    QCborValue get(const QString& key) const;
    bool contains(const QString& key) const { return values_.contains(key); }
    /// Setting the value that a key already has costs a comparison and no write. An undefined value removes the key.
    void set(const QString& key, const QCborValue& value);
    void remove(const QString& key);
    void clear();

    /// Writes the keys that changed, all or none. After a failure they are written by the next flush.
    [[nodiscard]] bool flush();

    const std::optional<Recovery>& recovery() const { return recovery_; }
    /// The same, but only once: for telling the player.
    std::optional<Recovery> takeRecovery() { return std::exchange(recovery_, std::nullopt); }

private:
    void markAllChanged();
    void recover();
    QString copyPath() const { return path_ + ".good"; }

    QString path_;
    std::map<QString, QCborValue> values_;
    std::set<QString> changed_;
    std::optional<Recovery> recovery_;
    /// False when the file holds something that could be neither read nor set aside: it must not be written over.
    bool writable_ = true;
    std::future<bool> copying_;
};

}  // namespace platform
