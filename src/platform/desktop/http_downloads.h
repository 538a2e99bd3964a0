#pragma once

#include <QObject>

#include "base/time.h"
#include "platform/downloads.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace platform {

struct DownloadLimits {
    std::chrono::milliseconds time{20'000};  ///< for the whole download, however steadily it trickles
    qint64 bytes = 8 << 20;
};

class HttpDownloads final : public Downloads {
public:
    /// Without a `server` every download fails, and nothing is sent.
    explicit HttpDownloads(QString server, DownloadLimits limits = {}) : server_(std::move(server)), limits_(limits) {}

    base::Connection get(const QString& path, Done done) override;
    bool busy() const override { return underWay_ > 0; }

private:
    QNetworkReply* request(const QString& path);

    QString server_;
    DownloadLimits limits_;
    int underWay_ = 0;
    /// Made on first use, since loading the TLS library takes a while. A child of `owner_`.
    QNetworkAccessManager* network_ = nullptr;
    QObject owner_;
};

}  // namespace platform
