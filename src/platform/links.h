#pragma once

#include <QUrl>

namespace platform {

/// Opens the browser, the mail client or the app store.
class Links {
public:
    virtual ~Links() = default;
    virtual void open(const QUrl& link) = 0;
};

/// A link to a new mail. Whatever `subject` and `body` hold, it stays in its own field.
QUrl mailLink(const QString& address, const QString& subject, const QString& body = {});

}  // namespace platform
