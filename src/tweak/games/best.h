#pragma once

#include <optional>

#include "platform/store.h"

namespace tweak {

/// A game's best result in the store. The settings can clear it at any time, so it is never remembered.
class Best {
public:
    enum class Wins { Lower, Higher };

    Best(platform::Store& store, QString key, Wins wins) : store_(store), key_(std::move(key)), wins_(wins) {}

    std::optional<double> value() const;
    /// The shortest form of the number, put into `pattern`; a dash while there is none.
    QString text(const QString& pattern = "%1") const;
    /// Stores a first or a strictly better result, unflushed, and tells whether it did.
    bool offer(const QCborValue& result);

private:
    platform::Store& store_;
    QString key_;
    Wins wins_;
};

}  // namespace tweak
