/*
 * Fetches files from one server and answers with the body or nothing. `get` counts the download,
 * `request` sends it under limits of time and size, and `bodyOf` judges the finished reply. An
 * aborted reply finishes as well, so a breach of a limit takes the same path as any other failure.
 */
#include "platform/desktop/http_downloads.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include "base/log.h"
#include "platform/desktop/answer.h"

namespace platform {
namespace {

constexpr int kHttpOk = 200;

// `path` must bring its own leading slash: "host/" and "/a.txt" meet with just one between them.
QUrl locate(QString server, const QString& path) {
    if (!server.contains("://")) server.prepend("https://");
    if (server.endsWith('/')) server.chop(1);
    return {server + path};
}

std::optional<QByteArray> bodyOf(QNetworkReply& reply, qint64 maxBytes) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The size is checked again, as a reply can finish before the queued check in `request` has
    // run.
    if (reply.error() == QNetworkReply::NoError && status == kHttpOk && reply.bytesAvailable() <= maxBytes) {
        return reply.readAll();
    }
    qCDebug(trace) << "Download failed:" << reply.url() << status << reply.error();
    return std::nullopt;
}

}  // namespace

base::Connection HttpDownloads::get(const QString& path, Done done) {
    const Answer answer(std::move(done));
    const auto finish = [this, answer](const std::optional<QByteArray>& body) {
        --underWay_;
        answer(body);
    };
    ++underWay_;
    if (server_.isEmpty()) {
        // Even this failure waits for the event loop, so the caller has its connection before
        // `done` runs.
        QTimer::singleShot(0, &owner_, [finish] { finish(std::nullopt); });
    } else {
        QNetworkReply* reply = request(path);
        QObject::connect(reply, &QNetworkReply::finished, &owner_, [this, reply, finish] {
            reply->deleteLater();
            finish(bodyOf(*reply, limits_.bytes));
        });
    }
    return answer.connection();
}

QNetworkReply* HttpDownloads::request(const QString& path) {
    if (!network_) network_ = new QNetworkAccessManager(&owner_);
    QNetworkReply* reply = network_->get(QNetworkRequest(locate(server_, path)));
    QTimer::singleShot(limits_.time, reply, &QNetworkReply::abort);
    const auto watchSize = [reply, limit = limits_.bytes] {
        if (reply->bytesAvailable() > limit) reply->abort();
    };
    // Queued, so that `abort`, which finishes the reply at once, does not run inside the reply's
    // own signal.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, watchSize, Qt::QueuedConnection);
    return reply;
}

}  // namespace platform
