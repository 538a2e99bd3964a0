#pragma once

#include <map>
#include <optional>

#include <QByteArray>
#include <QString>

#include "base/signal.h"

namespace platform {

/// Fetches files from the game's content server.
class Downloads {
public:
    /// The file's bytes, or nothing if it could not be fetched.
    using Done = std::function<void(const std::optional<QByteArray>&)>;

    virtual ~Downloads() = default;

    /// `done` is called once, later, unless the connection has been dropped by then.
    virtual base::Connection get(const QString& path, Done done) = 0;
    /// Whether an answer is still on its way.
    virtual bool busy() const = 0;
};

/// Reads "name=value&name=value" in the encoding of web forms. Of two values for one name the first counts.
std::map<QString, QString> decodeVariables(const QByteArray& body);

}  // namespace platform
