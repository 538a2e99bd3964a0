#pragma once

#include <QDir>

#include "platform/store.h"

namespace platform {

/// The stores of one data folder.
class Stores {
public:
    explicit Stores(const QString& folder) : folder_(folder) {}

    /// Reads the store on first use; after that every caller gets the same one, unflushed changes included.
    Store& open(const QString& name) { return stores_.try_emplace(name, pathOf(name)).first->second; }
    QString pathOf(const QString& name) const { return folder_.filePath(name + ".sqlite"); }

private:
    QDir folder_;
    std::map<QString, Store> stores_;
};

}  // namespace platform
