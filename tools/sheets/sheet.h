#pragma once

#include <QDir>

#include "stage/node.h"

namespace sheets {

/// The folder that the pictures go to.
class Output {
public:
    explicit Output(const QDir& folder) : folder_(folder) {}

    const QDir& folder() const { return folder_; }

    /// Writes NAME.png and prints its path. Throws if that fails.
    void save(const QString& name, const QImage& image) const;
    /// The same for `size` units of a node, from its origin, on the game's night blue.
    void save(const QString& name, const stage::Node& page, QSizeF size, double scale = 1) const;

private:
    QDir folder_;
};

/// A set of pictures for judging the game's art by eye. A file adds one by defining a constant:
///
///     const Sheet kSheet("icons", drawIcons);
class Sheet {
public:
    using Draw = void (*)(const Output&);

    Sheet(const char* name, Draw draw) { catalogue().emplace(name, draw); }

    static const std::map<QString, Draw>& all() { return catalogue(); }

private:
    static std::map<QString, Draw>& catalogue();
};

}  // namespace sheets
