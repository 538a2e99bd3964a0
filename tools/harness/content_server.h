#pragma once

#include <map>

#include <QTcpServer>

namespace harness {

/// A real HTTP server on loopback. It answers the paths it was given, and every other with 404.
class ContentServer {
public:
    ContentServer();

    QString address() const;
    void serve(const QString& path, const QByteArray& body);

private:
    void answer(QTcpSocket& socket) const;

    QTcpServer server_;
    std::map<QString, QByteArray> files_;
};

}  // namespace harness
