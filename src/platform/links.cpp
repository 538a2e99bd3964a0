/*
 * Builds mail links from separately encoded parts.
 */
#include "platform/links.h"

namespace platform {

QUrl mailLink(const QString& address, const QString& subject, const QString& body) {
    // An "&" in the subject becomes "%26" and cannot begin another field.
    QByteArray link =
        "mailto:" + QUrl::toPercentEncoding(address, "@+") + "?subject=" + QUrl::toPercentEncoding(subject);
    if (!body.isEmpty()) link += "&body=" + QUrl::toPercentEncoding(body);
    return QUrl::fromEncoded(link);
}

}  // namespace platform
