#include "platform/downloads.h"

#include <QUrlQuery>

namespace platform {

std::map<QString, QString> decodeVariables(const QByteArray& body) {
    // Such files are written by hand, and editors add a byte-order mark and a last line break.
    QString text = QString::fromUtf8(body).remove(QChar::ByteOrderMark).trimmed();
    const auto items = QUrlQuery(text.replace('+', ' ')).queryItems(QUrl::FullyDecoded);
    return {items.begin(), items.end()};
}

}  // namespace platform
